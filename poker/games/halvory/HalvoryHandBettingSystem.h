#pragma once
// HalvoryHandBettingSystem: the hands-bet model with multiplier coins. Bet Per Hand climbs 1..M (the maximum bet
// per hand), then adds multiplier coins M+1..M+X (X = MultiplyMax) and wraps to 1 without coins; the label shows
// the bet per hand plus the coins. The coins are charged with the bets and count in the total bet, but the pays
// are looked up at the ordinary bet: they only buy the multiplier draw.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "poker/core/bets/BasicBetHandBettingSystem.h"

namespace Games::Poker::Halvory {

class HalvoryHandBettingSystem : public ::Poker::BasicBetHandBettingSystem {
 public:
  int32_t MultiplyMax = 1;
  int32_t MultiplyBet = 0;
  std::vector<int32_t> MultiplyBets;  // one per available hand

  // The scene's bet model when it is this kind, else nullptr.
  static HalvoryHandBettingSystem* GetInstance();

  void SetNumberOfHandsAvailable(int count) override;
  void SetInitialBet() override;
  void CollectAllBets() override;
  int GetTotalBet() override;
  void SelectHandsClicked() override;
  void BetPerHandClicked() override;
  void SetBet() override;
  void BetMax() override;
  // Every hand at the maximum with its bonus and every multiplier coin.
  int BetMaxCost() const override {
    return (MaximumBetPerHand + std::max(BonusBetPerHand, 0) + MultiplyMax) * NumberOfHandsAvailable;
  }

  int GetTotalMultiplyBets() const;
  int GetMultiplyBet() const { return MultiplyBet; }
  bool IsMaxBet();
};

}  // namespace Games::Poker::Halvory
