#pragma once
// DelvoniHighGameStateController: the round's steps of the sticky trigger-card game. It holds two transitions:
// a deal while the view is up the stack waits for the scroll back to the main hands, and with bonus hands in play
// the collect waits until the view is back on the main hands (the roll-up starts then).
#include "poker/core/round/GameStateController.h"

namespace Poker::DelvoniHigh {

class DelvoniHighGameStateController : public GameStateController {
 public:
  bool InterceptGameState(GameStateType nextState) override;
  // Hand 0 carries the maximum bet plus the bonus bet.
  static bool IsBonusBetActive();
  // The bonus bet is on and this round's hold armed the bonus hands.
  static bool BonusHandsActive();
};

}  // namespace Poker::DelvoniHigh
