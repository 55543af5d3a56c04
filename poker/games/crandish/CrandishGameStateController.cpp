/*
 * Diverts the round's entry into the draw, and into the wait before it, to the bonus manager: true
 * holds the new state back, false lets it pass, as it does whenever no manager exists.
 */
#include "poker/games/crandish/CrandishGameStateController.h"

#include "poker/games/crandish/CrandishBonusManager.h"

namespace Poker::Crandish {

bool CrandishGameStateController::InterceptGameState(GameStateType NextState) {
  CrandishBonusManager* manager = bonusManager ? bonusManager.Get() : CrandishBonusManager::GetInstance();
  if (manager == nullptr) return false;
  if (NextState == GameStateType::Drawing) {
    manager->InterceptDrawingGameState();
    return true;
  }
  if (NextState == GameStateType::WaitingForDraw) {
    manager->StartRoutine(manager->InterceptWaitingForDrawGameState());
    return true;
  }
  return false;
}

}  // namespace Poker::Crandish
