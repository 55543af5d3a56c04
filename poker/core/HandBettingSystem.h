#pragma once
// HandBettingSystem: what the two hand bet models (Hands_Bet: hands bet x bet per hand) share: the bet arrays, the
// two counters and their labels, the bets a hand carries and the number of hands bet, and the steps their handlers
// are made of. BasicBetHandBettingSystem and ComplexBetHandBettingSystem derive from it.
//
// Invariant: hands below HandsBet carry min(BetPerHand, MaximumBetPerHand) and, when BetPerHand exceeds the
// maximum, BonusBetPerHand as their bonus; the other hands carry nothing.
#include <vector>

#include "poker/core/BettingSystem.h"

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
  // with raiseOnBetMax, raises onBetMax (true).
  void SpreadBets(int hands, bool raiseOnBetMax, int told);
  // A counter's press: below the limit it rises by one when the credits cover `cost` more; at the limit it wraps
  // to 1 (no credits needed). True when it changed (the click has played, unless the model plays its own clip).
  bool RaiseOrWrap(int32_t& counter, int limit, int cost, bool click = true);
  // The end of a handler that acted, on the round's first press: the last win hidden, the cards too when asked,
  // and the pressed flag set as asked.
  void FirstPress(bool hideCards, bool setFlag);
};

}  // namespace Poker
