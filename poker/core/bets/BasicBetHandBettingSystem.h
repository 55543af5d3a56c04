#pragma once
// BasicBetHandBettingSystem: the hand model that starts with every hand at one credit and changes the two numbers
// on their own: Select Hands and Bet Per Hand rise by one (when the credits cover it) and wrap to 1; Bet Max bets
// every hand at the maximum plus the bonus and deals at once.
#include "poker/core/bets/HandBettingSystem.h"

namespace Poker {

class BasicBetHandBettingSystem : public HandBettingSystem {
 public:
  void SetNumberOfHandsAvailable(int count) override { SizeBets(count, count); }
  // 1 before the bet arrays exist.
  int GetCurrentBet(int hand) override { return Bets.empty() ? 1 : HandBettingSystem::GetCurrentBet(hand); }
  using HandBettingSystem::GetCurrentBet;
  void SetInitialBet() override { SetBet(); }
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
  void ApplyBet() override { SetBet(); }
};

}  // namespace Poker
