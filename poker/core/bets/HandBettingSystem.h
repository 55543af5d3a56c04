#pragma once
// HandBettingSystem: what the two hand bet models (Hands_Bet: hands bet x bet per hand) share: the bet arrays, the
// two counters and their labels, the bets a hand carries and the number of hands bet, and the steps their handlers
// are made of. BasicBetHandBettingSystem and ComplexBetHandBettingSystem derive from it.
//
// Invariant: hands below HandsBet carry min(BetPerHand, MaximumBetPerHand) and, when BetPerHand exceeds the
// maximum, BonusBetPerHand as their bonus; the other hands carry nothing.
#include <vector>

#include "poker/core/bets/BettingSystem.h"

namespace Poker {

class HandBettingSystem : public BettingSystem {
 public:
  std::vector<int> Bets;       // the ordinary bet of each hand (never above the maximum)
  std::vector<int> BonusBets;  // the bonus bet of each hand (0 or BonusBetPerHand)
  Engine::Ref<Engine::Text> BetPerHandLabel;
  Engine::Ref<Engine::Text> SelectHandsLabel;
  int32_t HandsBet = 1;    // hands 0 .. HandsBet - 1 are bet
  int32_t BetPerHand = 1;  // 1 .. the maximum, or the maximum plus the bonus after Bet Max

  BetSystemType GetBetSystemType() override { return BetSystemType::Hands_Bet; }
  void CreateInstance() override;
  // Bets plus BonusBets unless IgnoreBonusInPayTables.
  int GetCurrentBet(int hand) override;
  int GetCurrentBetIncludingBonus(int hand) override;
  using BettingSystem::GetCurrentBet;
  using BettingSystem::GetCurrentBetIncludingBonus;
  int GetVirtualHands() override { return HandsBet; }
  int GetHandsBet() override { return HandsBet; }
  int GetBetPerHand() override { return BetPerHand; }
  // 1 + the hands 1 .. n - 1 that bet anything (hand 0 always counts).
  void AnnounceHandsBet(float ignored) override;
  void SelectHandsLabelAnnounced(Engine::Text* label) override { SelectHandsLabel = label; }
  void BetPerHandLabelAnnounced(Engine::Text* label) override { BetPerHandLabel = label; }

 protected:
  // n hands available, every bet 0, one credit per hand on `handsBet` hands.
  void SizeBets(int count, int handsBet);
  void UpdateLabels();
  // The hands below `hands` carry BetPerHand (split into the maximum and the bonus above it), the others nothing;
  // each hand is told `told` (BetPerHand when negative) or 0. A bonus bet broadcasts BonusBetChanges (true) and,
  // with raiseOnBetMax, raises onBetMax (true); a model that announces the bonus state once itself passes
  // announceBonus false.
  void SpreadBets(int hands, bool raiseOnBetMax, int told, bool announceBonus = true);
  // The model's own bet step after a counter changed (each model's SetBet).
  virtual void ApplyBet() = 0;
  // The end of a counter press: a changed counter applies the bet and updates the previews, then the round's
  // first-press steps (the cards hidden unless asked not to).
  void EndPress(bool changed, bool hideCards = true);
};

}  // namespace Poker
