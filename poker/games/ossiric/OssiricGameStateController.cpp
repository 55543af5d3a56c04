/*
 * Decides whether the round may enter its next state from the bonus manager's flags; without a
 * manager nothing is held.
 */
#include "poker/games/ossiric/OssiricGameStateController.h"

#include "poker/games/ossiric/OssiricBonusManager.h"

namespace Poker::Ossiric {

OssiricBonusManager* OssiricGameStateController::BonusManager() { return OssiricBonusManager::Instance(); }

bool OssiricGameStateController::InterceptGameState(GameStateType NextState) {
  OssiricBonusManager* bonus = BonusManager();
  if (bonus == nullptr) return false;
  switch (NextState) {
    case GameStateType::WaitingForDeal:
      return bonus->BonusInitiated;
    case GameStateType::Dealing:
      // Left true, it would hold this new round's return to waiting as well.
      bonus->BonusInitiated = false;
      if (bonus->betNagShowingWins) bonus->HideBetNagWins();
      return false;
    default:
      return false;
  }
}

}  // namespace Poker::Ossiric
