#include "poker/games/vornicgold/VornicGoldSeePays.h"

#include "engine/core/InstanceSlot.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/vornicgold/VornicGoldEventListener.h"

namespace Poker::VornicGold {

VornicGoldSeePays* VornicGoldSeePays::Instance() { return Engine::InstanceSlot<VornicGoldSeePays>::Get(); }

void VornicGoldSeePays::Awake() {
  VornicSeePays::Awake();
  Engine::InstanceSlot<VornicGoldSeePays>::Set(this);
  // The ladder column sits further right than the next-hand one: the names run on in dots up to it.
  dotString.append(kExtraDots, '.');
}

void VornicGoldSeePays::OnDestroy() {
  Engine::InstanceSlot<VornicGoldSeePays>::Release(this);
  VornicSeePays::OnDestroy();
}

void VornicGoldSeePays::ShowBet() {
  if (Engine::Text* label = betLabel.Get()) label->text = "BET " + std::to_string(Bet);
}

void VornicGoldSeePays::SetPaytable(Paytable* shown) {
  paytable = shown;
  DelayedOnPaytableSet();
}

void VornicGoldSeePays::DelayedOnPaytableSet() {
  Paytable* shown = paytable.Get();
  if (shown == nullptr) return;
  // Names are made again on every set: the ladder column's names follow the data set, not only the categories.
  if (hasCreatedNames) {
    RemoveExistingEvalNames();
    RemoveExistingBonusNames();
  }
  BuildTable(shown);
}

void VornicGoldSeePays::RemoveExistingBonusNames() {
  for (const Engine::Ref<Engine::Text>& ref : createdBonusNames) {
    if (Engine::Text* text = ref.Get()) Engine::Destroy(text->gameObject());
  }
  createdBonusNames.clear();
  hasCreatedNames = false;
}

std::string VornicGoldSeePays::GetMultTextFor(GameType, int hands, HandResultType result) {
  const VornicGoldEventListener* source = VornicGoldEventListener::Instance();
  if (source == nullptr) return "1X";
  return source->getMultiplierQueueForSeePays(source->family, hands, result);
}

bool VornicGoldSeePays::CompactRowsFor(GameType type) const {
  return type == GameType::DoubleDoubleBonus || VornicSeePays::CompactRowsFor(type);
}

}  // namespace Poker::VornicGold
