#pragma once
// DelvoniGameStateController: while the vertical bet is on it holds two changes of the round: to Drawing (hand 0
// draws the vertical multiplier first) and to CollectWinnings (hand 0 scores the columns first). Hand 0 releases
// each hold exactly once; every other change, and every change without the vertical bet, goes on at once.
#include "poker/core/round/GameStateController.h"

namespace Poker::Delvoni {

class DelvoniGameStateController : public GameStateController {
 public:
  bool InterceptGameState(GameStateType NextState) override;
};

}  // namespace Poker::Delvoni
