#pragma once
// DelvoniBettingSystem: the split bet of the stacked vertical-hands game. The per-hand bets (1 to the maximum)
// pay the five rows; the bonus bets of all five hands together are the vertical bet, which can only join a full
// bet and switches on the columns and the vertical multiplier (the vertical bet is on exactly when IsBetMax).
//
// Bet One climbs: 1 on hands 0 .. 4 in turn, then all hands together up to the maximum, then the vertical bet,
// then back to 1 on hand 0. Bet All Hands spreads and raises all hands, adds the vertical bet at the maximum and
// wraps back to 1 on every hand after it. Bet Max sets every hand to the maximum with the vertical bet and deals.
// Only Bet Max deals by itself. A press that costs more than the credits cover changes nothing.
//
// The rows show the per-hand bets without the bonus; hand 0's view shows the vertical bet per column.
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Delvoni {

class DelvoniBettingSystem : public SplitBetBettingSystem {
 public:
  bool bVerticalBet = false;  // set when Bet One or Bet All Hands added the vertical bet

  void BetOneClicked() override;
  void BetAllHandsClicked() override;
  void BetMaxClicked() override;
  void ZeroBet() override;
  void BetOne() override;
  void BetAllHands() override;
  void BetMax() override;
  // The last hand's bet with its bonus is the maximum with the bonus.
  bool IsBetMax();

 private:
  void AddVerticalBet();
  static void ShowVerticalBet(int amount);
  // What BetOne's next step adds to the total bet.
  int BetOneCost() const;
};

}  // namespace Poker::Delvoni
