#pragma once
// PellisarGameStateController: the aces-multiplier game's answer to the round's intercepts: while the multiplier
// manager's reveal runs, a move to WaitingForDraw or CollectWinnings is held (the manager notes it and continues it
// when the reveal ends); every other move goes on at once.
#include "engine/core/Ref.h"
#include "poker/core/round/GameStateController.h"

namespace Poker::Pellisar {

class PellisarMultiplierManager;

class PellisarGameStateController : public GameStateController {
 public:
  Engine::Ref<PellisarMultiplierManager> multiplierManager;

  bool InterceptGameState(GameStateType NextState) override;

 protected:
  void Awake() override;

 private:
  PellisarMultiplierManager* Manager();
};

}  // namespace Poker::Pellisar
