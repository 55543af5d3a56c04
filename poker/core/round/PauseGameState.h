#pragma once
// PauseGameState: a state that does nothing; the round waits in it (the pause before a dealt royal is paid).
#include "poker/core/round/GameState.h"

namespace Poker {

class PauseGameState : public GameState {
 public:
  GameStateType GetState() const override { return GameStateType::Pause; }
};

}  // namespace Poker
