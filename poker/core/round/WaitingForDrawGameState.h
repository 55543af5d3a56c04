#pragma once
// WaitingForDrawGameState: holds may change and Draw is accepted; its finish starts the look-ahead of
// the draw.
#include "poker/core/round/GameState.h"

namespace Poker {

class WaitingForDrawGameState : public GameState {
 public:
  GameStateType GetState() const override { return GameStateType::WaitingForDraw; }
  void Finish() override;
};

}  // namespace Poker
