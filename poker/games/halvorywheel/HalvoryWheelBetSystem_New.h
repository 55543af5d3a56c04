#pragma once
// HalvoryWheelBetSystem_New: a second bet model a HalvoryWheel scene may carry instead of HalvoryWheelBetSystem:
// the plain hands-bet model whose bonus is the bonus bet per hand above the maximum. Bet Per Hand first bets
// every hand, then climbs to the maximum and one step past it (the bonus), then wraps to 1; Select Hands climbs
// and wraps to one hand. Every button acts only while waiting for the deal.
#include "poker/core/bets/BasicBetHandBettingSystem.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelBetSystem_New : public BasicBetHandBettingSystem {
 public:
  void SelectHandsClicked() override;
  void BetPerHandClicked() override;
  void SetBet() override;
  void BetMax() override;
  void ZeroBets();

 private:
  // The first-press hiding of the last win and the cards; true when a change was made.
  void AfterChange(bool firstPress);
};

}  // namespace Poker::HalvoryWheel
