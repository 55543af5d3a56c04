#pragma once
// HeliornGameStateManagerBehaviour: the round's state machine, announcing every requested state on its own event
// (also a request that repeats the state last asked for).
#include "engine/core/Event.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Heliorn {

class HeliornGameStateManagerBehaviour : public GameStateManagerBehaviour {
 public:
  static Engine::Event<GameStateType>& OnGameStateChanged();

  void InternalSetState(GameStateType state) override;
  using GameStateManagerBehaviour::InternalSetState;
  // The pay of the result at the stake on the active paytable's standard rows.
  static int CalculateWinnings(HandResultType result, int stake);
};

}  // namespace Poker::Heliorn
