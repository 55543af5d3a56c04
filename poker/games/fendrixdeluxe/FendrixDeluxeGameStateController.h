#pragma once
// FendrixDeluxeGameStateController: the deluxe wheel game's hook into the round. The change to waiting-for-draw
// (the deal is done) checks hand 0's dealt result for the bonus and goes on at once; the change back to
// waiting-for-deal is held while a bonus round is owed (never at the game's first entry, which has no prior
// state) until the bonus round has rolled its win onto the credits and calls Continue.
#include "poker/core/round/GameStateController.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxeGameStateController : public GameStateController {
 public:
  bool InterceptGameState(GameStateType NextState) override;
};

}  // namespace Poker::FendrixDeluxe
