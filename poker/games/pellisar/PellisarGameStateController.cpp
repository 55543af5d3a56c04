/*
 * Asks the multiplier manager before each state move whether a reveal is running, and holds the
 * two moves that would overtake it.
 */
#include "poker/games/pellisar/PellisarGameStateController.h"

#include "engine/core/GameObject.h"
#include "poker/games/pellisar/PellisarMultiplierManager.h"

namespace Poker::Pellisar {

void PellisarGameStateController::Awake() {
  GameStateController::Awake();
  Manager();
}

PellisarMultiplierManager* PellisarGameStateController::Manager() {
  // Looked up again on each call until found, so a miss in Awake does no harm.
  if (!multiplierManager) multiplierManager = gameObject()->GetComponent<PellisarMultiplierManager>();
  return multiplierManager.Get();
}

bool PellisarGameStateController::InterceptGameState(GameStateType NextState) {
  PellisarMultiplierManager* manager = Manager();
  const bool held = NextState == GameStateType::CollectWinnings || NextState == GameStateType::WaitingForDraw;
  if (!held || manager == nullptr || !manager->IsCurrentlyActive()) return false;
  // The held move goes on when the manager's AnimFinished calls Continue.
  manager->LogGameStateChangeRequest();
  return true;
}

}  // namespace Poker::Pellisar
