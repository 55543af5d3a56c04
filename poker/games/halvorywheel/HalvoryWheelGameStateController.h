#pragma once
// HalvoryWheelGameStateController: holds collect winnings while a due wheel is shown and spun (the wheel controller
// releases it), clears forced outcomes and the round's multipliers on the return to waiting for the deal, and
// lets the side categories take the revealed multiplier once the deal is complete.
#include "poker/core/round/GameStateController.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelGameStateController : public GameStateController {
 public:
  bool firstLoad = true;

  bool InterceptGameState(GameStateType NextState) override;
};

}  // namespace Poker::HalvoryWheel
