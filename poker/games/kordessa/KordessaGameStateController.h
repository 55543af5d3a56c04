#pragma once
// KordessaGameStateController: holds the round before its next waiting-for-deal state while the wheel has a show
// to run (the wheel releases it with Continue), and keeps the game mode fixed while the wheel is out.
#include "poker/core/round/GameStateController.h"

namespace Poker::Kordessa {

class KordessaGameStateController : public GameStateController {
 public:
  bool InterceptGameState(GameStateType NextState) override;
  bool CanChangeGameMode() override;
};

}  // namespace Poker::Kordessa
