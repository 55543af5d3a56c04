/*
 * Picks the background and the centre prompt from a single question, whether hand 0 carries the
 * full bonus bet, asked afresh on each event. Without a betting system the bonus counts as not
 * bought.
 */
#include "poker/games/halvorywheel/HalvoryWheelFeatureListener.h"

#include "poker/core/bets/BettingSystem.h"

namespace Poker::HalvoryWheel {

using Games::Poker::Halvory::HalvoryBackgroundAnimation;

bool HalvoryWheelFeatureListener::BonusBought() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive(0);
}

void HalvoryWheelFeatureListener::OnUpdateBetPreviews(float) {
  const bool bought = BonusBought();
  SetBackground(bought ? HalvoryBackgroundAnimation::kBonus : HalvoryBackgroundAnimation::kStatic);
  SetCentre(bought ? std::string() : BetPrompt());
}

void HalvoryWheelFeatureListener::ResetMultiplier(float) { SetCentre(BonusBought() ? std::string() : BetPrompt()); }

void HalvoryWheelFeatureListener::OnZeroDealWinnings(int) {
  SetBackground(BonusBought() ? HalvoryBackgroundAnimation::kBonus : HalvoryBackgroundAnimation::kStatic);
  // The centre is cleared here even without the bonus, unlike in the two handlers above, which
  // show the bet prompt.
  SetCentre(std::string());
}

}  // namespace Poker::HalvoryWheel
