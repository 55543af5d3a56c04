#include "poker/core/RoundAppHooks.h"

#include "foundation/AppHooks.h"
#include "poker/core/GameStateManagerBehaviour.h"
#include "poker/core/WaitingForDealGameState.h"

namespace Poker {

void RoundAppHooks::Install() {
  using Common::Core::AppHooks;
  AppHooks::round.HasGameStateManager = [] { return GameStateManagerBehaviour::GetInstance() != nullptr; };
  // Derived waiting states count too, as the variants' own waiting states must restart the time-out.
  AppHooks::round.IsWaitingForDeal = [](GameState* state) {
    return dynamic_cast<WaitingForDealGameState*>(state) != nullptr;
  };
  AppHooks::round.IsTurboDealing = [] { return GameStateManagerBehaviour::IsFastestSpeed(); };
  AppHooks::round.Pause = &GameStateManagerBehaviour::Pause;
  AppHooks::round.Unpause = &GameStateManagerBehaviour::Unpause;
}

}  // namespace Poker
