/*
 * Picks the table's background and centre prompt from bonus bet 0 when the bets, the multiplier or
 * the deal's result change, and passes hand 0's multiplier on from a check made every frame.
 */
#include "poker/games/halvoryprennick/HalvoryStacksEventListener.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/games/halvory/HalvoryReveal.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusLogic.h"

namespace Poker::HalvoryPrennick {

namespace {
using Games::Poker::Halvory::HalvoryBackgroundAnimation;
}  // namespace

bool HalvoryStacksEventListener::BonusBetPlayed() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive(0);
}

void HalvoryStacksEventListener::OnUpdateBetPreviews(float) {
  SetBackground(BonusBetPlayed() ? HalvoryBackgroundAnimation::kBonus : HalvoryBackgroundAnimation::kStatic);
  SetCentre(BonusBetPlayed() ? std::string() : BetPrompt());
}

void HalvoryStacksEventListener::ResetMultiplier(float) {
  // With a multiplier of 1 or less the background stays as it was.
  if (HalvoryStacksBonusLogic::Multiplier() > 1) SetBackground(HalvoryBackgroundAnimation::kPaid);
  SetCentre(BonusBetPlayed() ? std::string() : BetPrompt());
}

void HalvoryStacksEventListener::OnZeroDealWinnings(int) {
  SetBackground(BonusBetPlayed() ? HalvoryBackgroundAnimation::kBonus : HalvoryBackgroundAnimation::kStatic);
  SetCentre(std::string());
}

void HalvoryStacksEventListener::LateUpdate() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  const int m = dealer != nullptr ? dealer->GetHandMultiplier(0) : 1;
  // Only a change is passed on: going from 1 to 5 calls OnSetMultiplier(5) once, and the return to
  // 1 calls it again. A missing dealer counts as 1.
  if (m == shown_) return;
  shown_ = m;
  OnSetMultiplier(m);
}

}  // namespace Poker::HalvoryPrennick
