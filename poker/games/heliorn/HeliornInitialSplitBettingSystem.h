#pragma once
// HeliornInitialSplitBettingSystem: the split bet with an initial bet, climbing one credit at a time up to half
// the maximum per hand and then jumping to the maximum, the bet that makes the fifth-card feature possible. Bet
// One after the maximum starts again from one credit. With three hands and a maximum of 10 Bet One walks: hand 0
// at 1; all at 1; all 2, 3, 4, 5; all 10 (the feature possible); hand 0 at 1 again.
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Heliorn {

class HeliornInitialSplitBettingSystem : public InitialSplitBetBettingSystem {
 public:
  void SetInitialBet() override;
  void BetOneClicked() override;
  void BetAllHands() override;

  // Hand 0's bet is above half the maximum: the feature can trigger.
  virtual bool BetEligibleForBonus();
  // Every bet and bonus bet to 0 when updateBets; the bonus flag cleared and the cards hidden either way.
  virtual void ZeroBet(bool updateBets);
  using InitialSplitBetBettingSystem::ZeroBet;

 private:
  int Half() const { return MaximumBetPerHand / 2; }
  void SetEvery(int bet);
};

}  // namespace Poker::Heliorn
