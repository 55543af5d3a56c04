/*
 * Answers the round's questions from the shared wheel instance: a pending roll-up holds back the
 * next deal, and without a wheel nothing is held and the mode may change.
 */
#include "poker/games/kordessa/KordessaGameStateController.h"

#include "poker/games/kordessa/KordessaWheel.h"

namespace Poker::Kordessa {

bool KordessaGameStateController::InterceptGameState(GameStateType NextState) {
  const KordessaWheel* wheel = KordessaWheel::instance;
  return NextState == GameStateType::WaitingForDeal && wheel != nullptr && wheel->isWaitingForRollupEnd;
}

bool KordessaGameStateController::CanChangeGameMode() {
  const KordessaWheel* wheel = KordessaWheel::instance;
  return wheel == nullptr || wheel->state == KordessaWheel::State::offline;
}

}  // namespace Poker::Kordessa
