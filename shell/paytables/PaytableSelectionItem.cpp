/*
 * Shows one paytable as a row of the selection list and passes a click on to the list's manager.
 * Initialise fills and colours the row; the clicks are bound only while the item is enabled.
 */
#include "shell/paytables/PaytableSelectionItem.h"

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "shell/paytables/PaytableSelectionManager.h"

namespace Common::Core::UI {

void PaytableSelectionItem::OnCloned(const Engine::CloneMap& map) {
  map.Remap(headerLabel);
  map.Remap(percentageLabel);
  map.Remap(loadBtn);
  map.Remap(rowImg);
}

void PaytableSelectionItem::OnEnable() {
  bindings_.Bind(loadBtn, [this] { LoadPayTable(); });
  // The row itself clicks too, unless it is the load button already bound.
  if (auto* row = gameObject()->GetComponent<Engine::Button>(); row != loadBtn.Get())
    bindings_.Bind(row, [this] { LoadPayTable(); });
}

void PaytableSelectionItem::OnDisable() {
  // Unbinding here keeps a later OnEnable from adding a second set of clicks.
  bindings_.Clear();
}

void PaytableSelectionItem::Initialise(Poker::Paytable* paytable) {
  // A null paytable is stored too, but the labels and colours stay as they were.
  Paytable = paytable;
  if (paytable == nullptr) return;
  if (headerLabel) headerLabel->text = paytable->heading;
  if (percentageLabel) percentageLabel->text = paytable->percentage + "%";
  // Compares addresses: an equal paytable in another object does not count as the active one.
  SetCurrentActive(Poker::GameStateManagerBehaviour::GetActivePaytable() == paytable);
}

void PaytableSelectionItem::SetCurrentActive(bool current) {
  current_ = current;
  // The active row is black on white, the others white on black.
  const Engine::Color row = current ? Engine::Color(1, 1, 1, 1) : Engine::Color(0, 0, 0, 1);
  const Engine::Color label = current ? Engine::Color(0, 0, 0, 1) : Engine::Color(1, 1, 1, 1);
  if (rowImg) rowImg->color = row;
  if (headerLabel) headerLabel->color = label;
  if (percentageLabel) percentageLabel->color = headerLabel ? headerLabel->color : label;
}

void PaytableSelectionItem::LoadPayTable() {
  if (PaytableSelectionManager* list = PaytableSelectionManager::Instance()) list->LoadPaytable(Paytable.Get());
}

}  // namespace Common::Core::UI
