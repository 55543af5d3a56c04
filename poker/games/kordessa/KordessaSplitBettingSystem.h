#pragma once
// KordessaSplitBettingSystem: the wheel-fill game's split bet. Every hand bets 1 .. MaximumBetPerHand; once the
// last hand is at the maximum, one more Bet One or Bet All Hands (or Bet Max) switches on a flat wheel bonus of
// bonusAmount credits for the whole round, and the next deal collects it after the hands' bets. While it counts
// (switched on with the last hand at the maximum) dealt hands write amounts into the wheel.
//
// The bonus stays on across rounds while the bets are left alone; every first press of a round (ZeroBet) and
// every raise below the maximum switches it off.
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Kordessa {

class KordessaSplitBettingSystem : public SplitBetBettingSystem {
 public:
  int bonusAmount = 5;

  void CollectAllBets() override;
  void LookForNonBonusStopLight(bool value) override;
  int GetTotalBet() override;
  void BetOneClicked() override;
  void BetAllHandsClicked() override;
  void BetMaxClicked() override;
  void ZeroBet() override;
  void BetOne() override;
  void BetAllHands() override;
  void BetMax() override;
  // Every hand at the maximum and the round's wheel bonus.
  int BetMaxCost() const override { return SplitBetBettingSystem::BetMaxCost() + bonusAmount; }

  // The bonus of this round: bonusAmount while switched on and the last hand at the maximum, else 0.
  int getBonusAmount() const;
  void checkStoplightStatus();
  bool BonusCoinsSet() const { return bonusCoinsSet; }
  // The scene's bet model when it is this kind; nullptr otherwise.
  static KordessaSplitBettingSystem* Instance();

 private:
  bool bonusCoinsSet = false;
};

}  // namespace Poker::Kordessa
