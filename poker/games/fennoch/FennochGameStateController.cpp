/*
 * Turns a requested change to Dealing into a call on the bonus manager and reports it as held, so
 * the change goes through only once Deal runs Continue.
 */
#include "poker/games/fennoch/FennochGameStateController.h"

#include "poker/games/fennoch/FennochBonusManager.h"

namespace Poker::Fennoch {

FennochBonusManager* FennochGameStateController::Manager() {
  // A lookup that finds nothing is tried again at the next call.
  if (!bonusManager) bonusManager = FennochBonusManager::GetInstance();
  return bonusManager.Get();
}

bool FennochGameStateController::InterceptGameState(GameStateType newState) {
  if (newState != GameStateType::Dealing) return false;
  FennochBonusManager* manager = Manager();
  // Without the bank rules in the scene there is nothing to wait for.
  if (manager == nullptr) return false;
  manager->InterceptDeal();
  return true;
}

bool FennochGameStateController::CanChangeGameMode() {
  FennochBonusManager* manager = Manager();
  // Without a manager the engine's answer alone decides.
  return GameStateController::CanChangeGameMode() && (manager == nullptr || manager->canChangeGameMode());
}

}  // namespace Poker::Fennoch
