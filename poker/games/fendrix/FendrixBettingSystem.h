#pragma once
// FendrixBettingSystem: the wheel-bonus game's split bet (every hand its own bet, 0 .. MaximumBetPerHand, and on
// top of the maximum a bonus bet). Bet One gives one credit to each hand in turn (hands without a bet first), then
// raises all hands together, and once the last hand is at the maximum the next press adds the bonus bet to every
// hand; Bet All Hands evens the hands out, then raises them together. A complete bet deals by itself while
// betOneAutoDeals is set. The base's button handlers decide when BetOne and BetAllHands run.
//
// The advice light at the deal: lit only when every available hand is at the maximum, with the bonus advice when
// every one of them also carries the bonus bet.
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Fendrix {

class FendrixBettingSystem : public InitialSplitBetBettingSystem {
 public:
  void LookForNonBonusStopLight(bool value) override;
  void BetOne() override;
  void BetAllHands() override;

 private:
  // The end of a press that completed the bet: the bonus is on, and the bet deals by itself when the option says.
  void CompleteBet();
};

}  // namespace Poker::Fendrix
