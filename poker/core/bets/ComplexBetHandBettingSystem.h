#pragma once
// ComplexBetHandBettingSystem: the hand model that starts at one hand of one credit. Bet Per Hand first spreads a
// credit over every hand, then raises all hands together to the maximum and from there straight to the maximum
// plus the bonus bet, then wraps to 1; Select Hands is locked once every hand is bet with a raised bet. A full bet
// (maximum plus bonus) may carry a fixed bonus bet, taken and reported once on top of the hand bets.
#include <algorithm>

#include "poker/core/bets/HandBettingSystem.h"

namespace Poker {

class ComplexBetHandBettingSystem : public HandBettingSystem {
 public:
  int32_t FixedBonusBet = 0;  // set in the scene: added once to a full bet; 0 or negative for none
  Engine::Ref<Engine::Button> SelectHandsButton;
  Engine::Ref<Engine::Button> BetPerHandButton;
  Engine::Ref<Engine::Button> BetMaxButton;

  void SetNumberOfHandsAvailable(int count) override { SizeBets(count, 1); }
  void SetInitialBet() override { SetBet(); }
  void CollectAllBets() override;
  int GetTotalBet() override;
  // Every hand at the full bet and the fixed bonus bet a full bet carries.
  int BetMaxCost() const override { return HandBettingSystem::BetMaxCost() + std::max(FixedBonusBet, 0); }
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
  void ApplyBet() override { SetBet(); }
  // A full bet carries the fixed bonus bet.
  bool TakesFixedBonus() const { return BetPerHand == MaximumBetPerHand + BonusBetPerHand && FixedBonusBet > 0; }
};

}  // namespace Poker
