#pragma once
// VornicGoldComplexBetHandBettingSystem: the complex hand model (hands and bet per hand chosen apart) with the gold
// game's sounds and one change: Bet Per Hand at the full bet goes back to one hand at one credit (the plain model
// keeps the hands). From one credit it first spreads a credit over every hand, then raises the bet per hand to
// the maximum and from there straight to the full bet. The bet-changed event follows every press of it, in any
// state. Without the gold sound manager the plain click plays.
#include "poker/core/bets/ComplexBetHandBettingSystem.h"

namespace Poker::VornicGold {

class VornicGoldComplexBetHandBettingSystem : public ComplexBetHandBettingSystem {
 public:
  void SelectHandsClicked() override;
  void BetPerHandClicked() override;
  void BetMaxClicked() override;

 private:
  static void SelectHandsSound();
  static void BetSound(int bet);
};

}  // namespace Poker::VornicGold
