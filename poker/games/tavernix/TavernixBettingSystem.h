#pragma once
// TavernixBettingSystem: hands and bet per hand with the bonus step. Bet Per Hand first selects every hand at one
// credit, then raises all hands together to the maximum, then to the maximum plus the bonus (the ladders' bet),
// then falls back to one hand at one credit; Select Hands adds a hand (all hands: back to one). Each press plays
// the game's own sound for the bet it reaches, and every Bet Per Hand press tells the ladders the bet changed.
#include "poker/core/bets/ComplexBetHandBettingSystem.h"

namespace Poker::Tavernix {

class TavernixBettingSystem : public ComplexBetHandBettingSystem {
 public:
  void SelectHandsClicked() override;
  void BetPerHandClicked() override;
  void BetMaxClicked() override;

 private:
  void StepBetPerHand();
};

}  // namespace Poker::Tavernix
