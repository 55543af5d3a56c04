/*
 * Returns the fixed bonus only on an exact match: with a maximum of 5 and a bonus of 5, a lowest
 * bet of 9 adds 0.
 */
#include "poker/games/vornicwheel/VornicWheelDealSystemInterface.h"

#include "poker/core/bets/ComplexBetHandBettingSystem.h"

namespace Poker::VornicWheel {

int VornicWheelDealSystemInterface::PreviewExtraBonus(int lowestWithBonus) {
  const auto* bets = dynamic_cast<const ComplexBetHandBettingSystem*>(BettingSystem::GetInstance());
  if (bets == nullptr || lowestWithBonus != bets->MaximumBetPerHand + bets->BonusBetPerHand) return 0;
  return bets->FixedBonusBet;
}

}  // namespace Poker::VornicWheel
