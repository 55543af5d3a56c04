#pragma once
// HalvoryWheelBetSystem: the HalvoryWheel game's bets: the pay-multiplier hands-bet model, whose multiplier coins
// are the feature's bonus bet. At the maximum bet per hand one more Bet Per Hand press buys every coin at once
// (MultiplyMax), the bet-per-hand label shows the bet per hand alone, and neither Bet Max nor a bet change raises
// the bet-max notification, so Bet Max never deals by itself.
//
// A hand's bonus is on when its bet is at the maximum and its multiplier coins at MultiplyMax: that is the bonus
// bet hand 0 must carry for a deal to draw the feature.
#include "poker/games/halvory/HalvoryHandBettingSystem.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelBetSystem : public Games::Poker::Halvory::HalvoryHandBettingSystem {
 public:
  // Hands available, the initial bet, collecting the bets (multiplier coins included) and Select Hands are the
  // base's.
  void BetPerHandClicked() override;
  void SetBet() override;
  void BetMax() override;
  bool IsBonusBetActive(int hand) override;
  using HalvoryHandBettingSystem::IsBonusBetActive;
};

}  // namespace Poker::HalvoryWheel
