#pragma once
// BasicBetHandBettingSystem: the bet is the number of hands bet times the bet per hand, each changed on its own
// by Select Hands and Bet Per Hand (both wrap to 1), with Bet Max dealing at once. Starts with every hand at one
// credit. A bet per hand above the maximum is split into the maximum plus the bonus bet.
//
// Invariant: hands below HandsBet carry min(BetPerHand, MaximumBetPerHand) and, when BetPerHand exceeds the
// maximum, BonusBetPerHand as their bonus; the other hands carry nothing.
#include <vector>

#include "poker/core/BettingSystem.h"

namespace Poker {

class BasicBetHandBettingSystem : public BettingSystem {
 public:
  std::vector<int> Bets;
  std::vector<int> BonusBets;
  Engine::Ref<Engine::Text> BetPerHandLabel;
  Engine::Ref<Engine::Text> SelectHandsLabel;
  int32_t HandsBet = 1;
  int32_t BetPerHand = 1;

  BetSystemType GetBetSystemType() override { return BetSystemType::Hands_Bet; }
  void CreateInstance() override;
  void SetNumberOfHandsAvailable(int count) override;
  int GetCurrentBet(int hand) override;
  int GetCurrentBetIncludingBonus(int hand) override;
  using BettingSystem::GetCurrentBet;
  using BettingSystem::GetCurrentBetIncludingBonus;
  void SetInitialBet() override { SetBet(); }
  int GetVirtualHands() override { return HandsBet; }
  int GetHandsBet() override { return HandsBet; }
  int GetBetPerHand() override { return BetPerHand; }
  void AnnounceHandsBet(float ignored) override;
  void SelectHandsLabelAnnounced(Engine::Text* label) override { SelectHandsLabel = label; }
  void BetPerHandLabelAnnounced(Engine::Text* label) override { BetPerHandLabel = label; }
  void SelectHandsButtonAnnounced(Engine::Button* button) override;
  void BetPerHandButtonAnnounced(Engine::Button* button) override;
  void BetMaxButtonAnnounced(Engine::Button* button) override;

  // ---- own virtual operations, in slot order
  virtual void SelectHandsClicked();
  virtual void BetPerHandClicked();
  virtual void BetMaxClicked();
  virtual void SetBet();
  virtual void BetMax();

 protected:
  void UpdateLabels();
  // The end of every handler that acted: the previous round's win and cards cleared on the first press.
  void FirstPress(bool setFlag);
};

}  // namespace Poker
