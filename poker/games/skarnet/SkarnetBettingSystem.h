#pragma once
// SkarnetBettingSystem: the random-jokers game's bet rules on the one-hand-first model. Bet Per Hand from one
// credit on one hand spreads a credit over every hand, then raises all hands to the maximum, then to the maximum
// plus the bonus bet (the jokers feature), then goes back to one credit on one hand; Select Hands adds a hand up
// to all of them, then goes back to one; Bet Max bets every hand at the maximum plus the bonus and deals. Every
// press raises the bet-changed event (the bonus box and the side categories follow it), and steps the credits do
// not cover change nothing. No counter press sounds.
#include "poker/core/bets/ComplexBetHandBettingSystem.h"

namespace Poker::Skarnet {

class SkarnetBettingSystem : public ComplexBetHandBettingSystem {
 public:
  void SelectHandsClicked() override;
  void BetPerHandClicked() override;
  void BetMaxClicked() override;

 private:
  void Apply();
};

}  // namespace Poker::Skarnet
