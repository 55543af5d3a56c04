#pragma once
// HalvoryStacksBetSystem: hands played times a bet per hand, with a bonus bet above the maximum that qualifies
// for the stacks feature. Bet Per Hand cycles 1 .. maximum, maximum + bonus (reached only with every hand played),
// 1; Select Hands adds a hand, and from all hands goes back to one hand at one credit.
//
// Overall hand indices past the base hands are bonus hands: they always bet the maximum per hand (with the bonus
// bet for the bonus test), and the total bet never counts them.
#include "poker/core/bets/BasicBetHandBettingSystem.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksBetSystem : public BasicBetHandBettingSystem {
 public:
  int GetCurrentBet(int hand) override;
  int GetCurrentBetIncludingBonus(int hand) override;
  using BasicBetHandBettingSystem::GetCurrentBet;
  using BasicBetHandBettingSystem::GetCurrentBetIncludingBonus;
  void SelectHandsClicked() override;
  void BetPerHandClicked() override;
  void SetBet() override;
  void BetMax() override;

  void ZeroBets();

 private:
  bool IsBonusHand(int hand) const { return hand >= NumberOfHandsAvailable && NumberOfHandsAvailable > 0; }
  void ApplyAndPreview();
};

}  // namespace Poker::HalvoryPrennick
