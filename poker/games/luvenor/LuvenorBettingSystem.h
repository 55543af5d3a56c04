#pragma once
// Luvenor_BettingSystem: the split bet with bonus levels. Once every table hand is at the maximum, each further
// Bet One or Bet All Hands press buys the next level (its price is the entry of bonusAmounts), and Bet Max buys the
// maximum and the top level at once; level L switches on 2L + 2 mini hands in each group of six. A mini hand bets
// what the first hand bets. The level is thrown away by the round's first bet press.
//
// A level's price is part of the credit test of the press that buys it, so the credits can always pay the deal;
// a raise past the last level keeps the last one.
#include <vector>

#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Luvenor {

class Luvenor_BettingSystem : public SplitBetBettingSystem {
 public:
  std::vector<int> bonusAmounts;  // the price of each level, index = level
  int currentBonusIndex = -1;     // the level bought; -1: none

  int GetCurrentBet(int hand) override;
  int GetCurrentBetIncludingBonus(int hand) override;
  using SplitBetBettingSystem::GetCurrentBet;
  using SplitBetBettingSystem::GetCurrentBetIncludingBonus;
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

  static Luvenor_BettingSystem* GetInstance();
  int getBonusIndex() const { return currentBonusIndex; }
  // 0 without a level.
  int getBonusAmount() const;
  // The price of the level the next raise would buy; 0 when there is none to buy.
  int NextBonusAmount() const;
  void checkActiveBonusHands();

 private:
  bool AtLastLevel() const { return currentBonusIndex >= LastLevel(); }
  int LastLevel() const { return static_cast<int>(bonusAmounts.size()) - 1; }
  // Buys the next level (never past the last); answers whether the purchase reached the last one.
  bool RaiseLevel();
};

}  // namespace Poker::Luvenor
