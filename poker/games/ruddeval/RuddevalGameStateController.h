#pragma once
// RuddevalGameStateController: starts the bonus steps at three state changes and never holds the machine: a new
// deal clears the last bonus, the wait for the draw checks the trigger (with the bonus bet on hand 0), and the wait
// for the next deal sets the bonus box's look by the bet.
#include "poker/core/round/GameStateController.h"

namespace Poker::Ruddeval {

class RuddevalGameStateController : public GameStateController {
 public:
  bool InterceptGameState(GameStateType NextState) override;
  static bool IsBonusBetActive();
  // The bonus box's look: 1 while hand 0 carries the bonus bet, else 0 (its animation reads it).
  int bonusBoxState = 0;
};

}  // namespace Poker::Ruddeval
