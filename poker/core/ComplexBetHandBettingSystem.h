#pragma once
// ComplexBetHandBettingSystem: the hand model that starts at one hand of one credit. Bet Per Hand first spreads a
// credit over every hand, then raises all hands together to the maximum and from there straight to the maximum
// plus the bonus bet, then wraps to 1; Select Hands is locked once every hand is bet with a raised bet. A full bet
// (maximum plus bonus) may carry a fixed bonus bet, taken and reported once on top of the hand bets.
#include <vector>

#include "poker/core/BettingSystem.h"

namespace Poker {

class ComplexBetHandBettingSystem : public BettingSystem {
 public:
  std::vector<int> Bets;
  std::vector<int> BonusBets;
  int32_t HandsBet = 1;
  int32_t BetPerHand = 1;
  int32_t FixedBonusBet = 0;  // set in the scene: added once to a full bet; 0 or negative for none
  Engine::Ref<Engine::Button> SelectHandsButton;
  Engine::Ref<Engine::Button> BetPerHandButton;
  Engine::Ref<Engine::Button> BetMaxButton;
  Engine::Ref<Engine::Text> SelectHandsLabel;
  Engine::Ref<Engine::Text> BetPerHandLabel;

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
  void CollectAllBets() override;
  int GetTotalBet() override;
  void SelectHandsLabelAnnounced(Engine::Text* label) override { SelectHandsLabel = label; }
  void BetPerHandLabelAnnounced(Engine::Text* label) override { BetPerHandLabel = label; }
  void SelectHandsButtonAnnounced(Engine::Button* button) override;
  void BetPerHandButtonAnnounced(Engine::Button* button) override;
  void BetMaxButtonAnnounced(Engine::Button* button) override;

  // ---- own virtual operations, in slot order
  virtual void SelectHandsClicked();
  virtual void BetPerHandClicked();
  virtual void BetMaxClicked();

  // Plain operations that variants call.
  void SetBet();
  void BetMax();

 protected:
  void UpdateLabels();
  void FirstPress();
  // A full bet carries the fixed bonus bet.
  bool TakesFixedBonus() const { return BetPerHand == MaximumBetPerHand + BonusBetPerHand && FixedBonusBet > 0; }
};

}  // namespace Poker
