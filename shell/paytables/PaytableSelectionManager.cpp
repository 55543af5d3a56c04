/*
 * Turns the paytables of the interface in play into rows and keeps the active mark on the right
 * one. Control enters at two points: OnPaytableSet, called on enabling, compares the paytable's
 * game type with the remembered one and either moves the marks or rebuilds the rows, while
 * LoadPaytable takes a choice through the change check, the table reset and the activation. Both
 * work on the same paytableItems, which building refills from empty.
 */
#include "shell/paytables/PaytableSelectionManager.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Str.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/paytables/PaytableConfig.h"
#include "poker/core/views/PaytableInterface.h"
#include "poker/core/cards/PokerFamilies.h"
#include "shell/paytables/PaytableChange.h"

namespace Common::Core::UI {

namespace {
// The paytable interface in play: a single scene's active chooser, else the one that initialised last.
Poker::PaytableInterface* CurrentInterface() {
  if (Poker::PaytableConfig* config = Poker::PaytableConfig::_instance())
    if (Poker::PaytableInterface* active = config->ActiveInterface()) return active;
  return Poker::PaytableInterface::GetInstance();
}
}  // namespace

PaytableSelectionManager* PaytableSelectionManager::Instance() { return Engine::InstanceSlot<PaytableSelectionManager>::Get(); }

void PaytableSelectionManager::OnEnable() {
  Engine::InstanceSlot<PaytableSelectionManager>::Set(this);
  OnPaytableSet(Poker::GameStateManagerBehaviour::GetActivePaytable());
}

void PaytableSelectionManager::OnDisable() { Engine::InstanceSlot<PaytableSelectionManager>::Release(this); }

void PaytableSelectionManager::OnPaytableSet(Poker::Paytable* paytable) {
  // A null paytable leaves the remembered type, the label and the rows as they were.
  if (paytable == nullptr) return;
  const Poker::GameType type = paytable->GetGameType(Poker::Paytable::PaytableType::Standard);
  // GameType is empty until the first paytable arrives, and an empty optional equals no value, so
  // the first call builds the list.
  if (GameType == type) {
    UpdatePaytableList(paytable);
    return;
  }
  GameType = type;
  if (gameTypeLabel) gameTypeLabel->text = Poker::PokerFamilies::GetFormattedFamilyName(type, false);
  BuildPaytableList();
}

void PaytableSelectionManager::ClearPaytableList() {
  for (const auto& item : paytableItems)
    if (item) Engine::Destroy(item->gameObject());
  paytableItems.clear();
}

void PaytableSelectionManager::BuildPaytableList() {
  ClearPaytableList();
  const Poker::PaytableInterface* source = CurrentInterface();
  // The old rows are already cleared here, so without an interface or a prefab the list ends up
  // empty.
  if (source == nullptr || !paytableItemPrefab.build) return;
  for (const auto& paytable : source->paytables) {
    if (!paytable) continue;
    Engine::GameObject* row = Engine::Instantiate(paytableItemPrefab, paytableItemParent.Get());
    // The number is the count of rows kept so far, so a null paytable leaves no gap: A, null, B
    // are numbered 0 and 1.
    row->SetName(Engine::Str(paytableItemPrefab.name, paytableItems.size()));
    row->transform.localScale = Engine::Vector3(1, 1, 1);
    auto* item = row->GetComponent<PaytableSelectionItem>();
    if (item == nullptr) continue;
    item->Initialise(paytable.Get());
    paytableItems.emplace_back(item);
  }
}

void PaytableSelectionManager::UpdatePaytableList(const Poker::Paytable* paytable) {
  // Rows match by pointer, so an equal copy of a paytable would not be marked.
  for (const auto& item : paytableItems)
    if (item) item->SetCurrentActive(item->Paytable.Get() == paytable);
}

void PaytableSelectionManager::LoadPaytable(Poker::Paytable* paytable) {
  if (paytable == nullptr) return;
  // The check comes before the reset, so a refused choice leaves the table and the marks alone.
  if (!PaytableChange::Allowed()) return;
  PaytableChange::ResetTable();
  paytable->SetAsActivePaytable();
  UpdatePaytableList(paytable);
}

}  // namespace Common::Core::UI
