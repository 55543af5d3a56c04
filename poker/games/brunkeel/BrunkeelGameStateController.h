#pragma once
// BrunkeelGameStateController: the free-games game's hook into the round's state changes. At the change to
// CollectWinnings it adds a free game's win to the bonus, makes the bonus or retrigger roll and, when all five
// cards of hand 0 were held, holds the change for 2.0 s. At the change to WaitingForDeal it holds the round while
// a bonus starts, its multipliers move or it ends (the bonus manager releases it), and for 2.0 s after a dealt
// royal flush. The game mode stays fixed during a bonus round.
#include "engine/core/Routine.h"
#include "poker/core/round/GameStateController.h"

namespace Poker::Brunkeel {

class BrunkeelGameStateController : public GameStateController {
 public:
  bool InterceptGameState(GameStateType NextState) override;
  bool CanChangeGameMode() override;
  bool IsPlayingBonusHands() override { return false; }

  Engine::Routine ContinueAfter(float seconds);
  Engine::Routine CheckForBonusOrContinueAfter(float seconds);
};

}  // namespace Poker::Brunkeel
