/*
 * Hands each requested state to the base machine first and raises it on a shared static event
 * afterwards, so listeners hear of a state once the base has handled it.
 */
#include "poker/games/heliorn/HeliornGameStateManagerBehaviour.h"

#include "engine/core/Statics.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker::Heliorn {

Engine::Event<GameStateType>& HeliornGameStateManagerBehaviour::OnGameStateChanged() {
  static Engine::Event<GameStateType> event;
  // Runs once, on the first call; the event outlives any one manager, so its listeners are cleared
  // through Statics.
  static const bool registered = (Engine::Statics::Register([] { event.Clear(); }), true);
  (void)registered;
  return event;
}

void HeliornGameStateManagerBehaviour::InternalSetState(GameStateType state) {
  GameStateManagerBehaviour::InternalSetState(state);
  if (!OnGameStateChanged().Empty()) OnGameStateChanged().Raise(state);
}

int HeliornGameStateManagerBehaviour::CalculateWinnings(HandResultType result, int stake) {
  Paytable* paytable = GetActivePaytable();
  // With no active paytable a result pays 0.
  return paytable != nullptr ? paytable->CalculateWinnings(result, stake, Paytable::PaytableType::Standard, true) : 0;
}

}  // namespace Poker::Heliorn
