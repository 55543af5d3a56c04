/*
 * Remembers which colour categories have won and makes their guides flash later. ShowBonusWin only
 * sets a mark in bonusFlashStates; nothing is seen until StartFlashing compares the marks with the
 * guides. ResetBonusWin ends the flashing, and a new paytable rebuilds the marks.
 */
#include "poker/games/ombrisk/OmbriskBonusHandGuideManager.h"

#include "engine/core/InstanceSlot.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/ombrisk/OmbriskBonusHandGuide.h"

namespace Poker::Ombrisk {

namespace {
using M = Common::Core::MessengerMessageType;
}  // namespace

OmbriskBonusHandGuideManager* OmbriskBonusHandGuideManager::GetInstance() {
  return Engine::InstanceSlot<OmbriskBonusHandGuideManager>::Get();
}

void OmbriskBonusHandGuideManager::Awake() { Engine::InstanceSlot<OmbriskBonusHandGuideManager>::Set(this); }
void OmbriskBonusHandGuideManager::OnDestroy() { Engine::InstanceSlot<OmbriskBonusHandGuideManager>::Release(this); }

void OmbriskBonusHandGuideManager::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { OnPaytableSet(paytable); }});
}

void OmbriskBonusHandGuideManager::OnPaytableSet(Paytable* paytable) {
  // Guides are stopped before the map is emptied, since ResetBonusWin writes to it. The map then
  // gets an unmarked entry per bonus row, or stays empty when the paytable is null.
  ResetBonusWin();
  bonusFlashStates.clear();
  if (paytable == nullptr) return;
  for (const PaytableValue& row : paytable->GetValues(Paytable::PaytableType::Bonus)) bonusFlashStates[row.eval] = false;
}

void OmbriskBonusHandGuideManager::ShowBonusWin(HandResultType result) {
  for (const Engine::Ref<OmbriskBonusHandGuide>& guide : bonusHandGuides) {
    // A category without a guide is not marked. The search ends at the first guide found, but
    // StartFlashing flashes every guide with that category.
    if (guide && guide->result == result) {
      bonusFlashStates[result] = true;
      return;
    }
  }
}

bool OmbriskBonusHandGuideManager::IsMarked(HandResultType result) const {
  // Uses find because operator[] would add an entry for each category asked about.
  const auto found = bonusFlashStates.find(result);
  return found != bonusFlashStates.end() && found->second;
}

void OmbriskBonusHandGuideManager::StartFlashing() {
  for (const Engine::Ref<OmbriskBonusHandGuide>& guide : bonusHandGuides)
    if (guide && IsMarked(guide->result)) guide->FlashHighlight();
}

void OmbriskBonusHandGuideManager::ResetBonusWin() {
  for (const Engine::Ref<OmbriskBonusHandGuide>& guide : bonusHandGuides) {
    // Only guides already flashing are reset, so a mark still waiting for StartFlashing survives
    // this call.
    if (!guide || !guide->isFlashing) continue;
    bonusFlashStates[guide->result] = false;
    guide->StopFlashing();
  }
}

}  // namespace Poker::Ombrisk
