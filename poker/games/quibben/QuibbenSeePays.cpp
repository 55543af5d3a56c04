#include "poker/games/quibben/QuibbenSeePays.h"

#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Quibben {

using Manager = GameStateManagerBehaviour;

void QuibbenSeePays::Open(float ignored) {
  const bool wasPaused = Manager::IsPaused();
  GrevasseSeePays::Open(ignored);
  // The card-turn opening always pauses; mid-round this window leaves the round running.
  if (!wasPaused && Manager::GetState() != GameStateType::WaitingForDeal) Manager::Unpause();
}

void QuibbenSeePays::Close(bool showingHelp) {
  // The engine's closing unpauses only a paused game (Unpause does nothing otherwise).
  GrevasseSeePays::Close(showingHelp);
}

}  // namespace Poker::Quibben
