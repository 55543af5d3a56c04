/*
 * Chooses the group of pay rows for a wheel segment and passes the round's tallies and its end on
 * to that group. SetupPaycatGroup has to run first: while ActivePaycat is empty, both of those
 * calls do nothing.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPayCatsInterface.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPayCatGroup.h"

namespace Poker::FendrixDeluxe {

FendrixDeluxeBonusPayCatsInterface* FendrixDeluxeBonusPayCatsInterface::Instance() {
  return Engine::InstanceSlot<FendrixDeluxeBonusPayCatsInterface>::Get();
}

void FendrixDeluxeBonusPayCatsInterface::Awake() { Engine::InstanceSlot<FendrixDeluxeBonusPayCatsInterface>::Set(this); }
void FendrixDeluxeBonusPayCatsInterface::OnDestroy() {
  Engine::InstanceSlot<FendrixDeluxeBonusPayCatsInterface>::Release(this);
}

void FendrixDeluxeBonusPayCatsInterface::DisableAllGroups() {
  for (const Engine::Ref<FendrixDeluxeBonusPayCatGroup>& group : paycatGroups) {
    if (group) group->Disable();
  }
}

int32_t FendrixDeluxeBonusPayCatsInterface::SetupPaycatGroup(int32_t segment) {
  // Disabling the groups also cancels a blink still running from the round before.
  DisableAllGroups();
  // Cleared ahead of the check, so after a segment outside the list no earlier group goes on
  // receiving tallies.
  ActivePaycat = {};
  if (segment < 0 || static_cast<size_t>(segment) >= paycatGroups.size() || !paycatGroups[static_cast<size_t>(segment)]) {
    Engine::Log::Error("FendrixDeluxeBonusPayCatsInterface: no pay categories for segment ", segment);
    // There is no panel for 0 hands, so the caller can tell this from a playable round.
    return 0;
  }
  FendrixDeluxeBonusPayCatGroup* group = paycatGroups[static_cast<size_t>(segment)].Get();
  ActivePaycat = group;
  group->Enable();
  return group->numHands;
}

void FendrixDeluxeBonusPayCatsInterface::OnEvalReceived(BonusEval kind, int32_t tally) {
  if (FendrixDeluxeBonusPayCatGroup* group = ActivePaycat.Get()) group->UpdateWin(kind, tally);
}

void FendrixDeluxeBonusPayCatsInterface::OnBonusGameFinished() {
  if (FendrixDeluxeBonusPayCatGroup* group = ActivePaycat.Get()) group->OnBonusGameFinished();
}

}  // namespace Poker::FendrixDeluxe
