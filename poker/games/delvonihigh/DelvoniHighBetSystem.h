#pragma once
// DelvoniHighBetSystem: the five main hands always bet together. Bet One raises every hand by one, and at the
// maximum puts the bonus bet on every hand at once (with betOneAutoDeals that completes the bet and deals); a
// press on a full bet without the automatic deal starts again from one per hand. A hand index past the main hands
// is a bonus hand, answered as a maximum-bet hand with the bonus bet, which is how the bonus hands are paid.
//
// Every press checks the credits for the whole step it makes: a step that raises all five hands costs five coins,
// so a player short of them keeps the bet they have instead of one Deal would refuse.
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::DelvoniHigh {

class DelvoniHighBetSystem : public BonusHandsBetAtMaximum<InitialSplitBetBettingSystem> {
 public:
  // Every main hand starts at one coin.
  void SetInitialBet() override;
  void BetOneClicked() override;
  void BetOne() override;

  // The credits Bet One's next raise below the maximum takes: one coin for every hand still below it.
  int RaiseCost() const;
};

}  // namespace Poker::DelvoniHigh
