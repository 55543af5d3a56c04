/*
 * Answers true, which holds the round at CollectWinnings, when the lost lines and the lines bet
 * differ in number. With 9 bet and 9 lost, or without a pay-box controller, the round goes on.
 */
#include "poker/games/nesbro/NesbroGameStateController.h"

#include "engine/core/Log.h"
#include "poker/games/nesbro/NesbroPayBoxController.h"

namespace Poker::Nesbro {

bool NesbroGameStateController::InterceptGameState(GameStateType next) {
  if (next != GameStateType::CollectWinnings) return false;
  NesbroPayBoxController* boxes = payBoxController.Get();
  if (boxes == nullptr) return false;
  Engine::Log::Info("TotalHandLinesBet ", boxes->iTotalHandLinesBet, " No Wins", boxes->iNoWins);
  if (boxes->iNoWins == boxes->iTotalHandLinesBet) return false;
  Engine::Log::Info("Do Intercept Collect Winnings");
  return true;
}

}  // namespace Poker::Nesbro
