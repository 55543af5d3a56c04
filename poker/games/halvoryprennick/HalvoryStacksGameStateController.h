#pragma once
// HalvoryStacksGameStateController: the stacks game's hook into the round. It never holds a state change: at the
// wait for the draw the side categories take the awarded multiplier, and at every wait for a deal after the first
// one of the scene, with the bonus bet played, the multipliers go back to 1.
#include "poker/core/round/GameStateController.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksGameStateController : public GameStateController {
 public:
  bool firstLoad = true;

  bool InterceptGameState(GameStateType NextState) override;
};

}  // namespace Poker::HalvoryPrennick
