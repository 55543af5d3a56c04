#pragma once
// LutteramBettingSystem: the dice game's bet model: the engine's hands-times-bet model whose Bet Per Hand ladder
// climbs into the bonus bet that arms the dice: 1 .. the maximum, then the maximum plus the bonus on every hand
// (the fire sound), then back to 1; Select Hands climbs 1 .. all hands, then back to 1 hand at 1. Each step says
// the new count with a voice clip; a step the credits do not cover is ignored without a sound (the returns to 1
// need none). The bonus bet is on exactly when the bet per hand is above the maximum; every change of the bet
// announces it (BonusBetChanges), so the side panel follows each step.
#include "poker/core/bets/BasicBetHandBettingSystem.h"

namespace Poker::Lutteram {

class LutteramBettingSystem : public BasicBetHandBettingSystem {
 public:
  void SetInitialBet() override;
  void BetPerHandClicked() override;
  void SelectHandsClicked() override;
  void SetBet() override;
  void BetMax() override;
};

}  // namespace Poker::Lutteram
