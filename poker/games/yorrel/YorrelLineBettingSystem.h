#pragma once
// YorrelLineBettingSystem: the line bets of the reel grids: SELECT LINES, BET PER LINE and SELECT HANDS (grids)
// each raise their count by one when the credits cover the raise and wrap to 1 at the limit, whatever the credits;
// every press stops the flashing bet markers of the last win (SpinStopBetIndicatorFlash), and the first press of a
// round clears the last round's win and cards. SetBet and BetMax are the base's. The total bet is
// grids x lines x bet per line.
#include "poker/core/bets/BasicBetLineHandBettingSystem.h"

namespace Poker::Yorrel {

class YorrelLineBettingSystem : public BasicBetLineHandBettingSystem {
 public:
  // ---- virtual operations, in slot order
  void SelectLinesClicked() override;
  void SelectHandsClicked() override;
  void BetPerLineClicked() override;

 private:
  // Steps 4 and 5 of every press: the first press of a round hides the last win and cards.
  void AfterPress();
};

}  // namespace Poker::Yorrel
