#include "poker/games/tazzeri/TazzeriGameStateController.h"

#include "engine/core/GameObject.h"
#include "poker/games/tazzeri/TazzeriListener.h"

namespace Poker::Tazzeri {

void TazzeriGameStateController::Awake() {
  GameStateController::Awake();
  Listener();
}

TazzeriListener* TazzeriGameStateController::Listener() {
  // The controller and the listener share an object and may wake in either order.
  if (!listener) listener = gameObject()->GetComponent<TazzeriListener>();
  return listener.Get();
}

bool TazzeriGameStateController::InterceptGameState(GameStateType NextState) {
  if (NextState != GameStateType::Dealing) return false;
  TazzeriListener* found = Listener();
  // Without its listener the table still deals.
  if (found == nullptr) return false;
  found->interceptDeal();
  return true;
}

}  // namespace Poker::Tazzeri
