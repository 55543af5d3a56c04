/*
 * Passes each state about to begin to the ladder manager and returns false, so the change is never
 * held; without a manager it goes on just the same.
 */
#include "poker/games/vornicgold/VornicGoldGameStateController.h"

#include "poker/games/vornicgold/VornicGoldSideCatMultiplierManager.h"

namespace Poker::VornicGold {

VornicGoldSideCatMultiplierManager* VornicGoldGameStateController::SideCatMultiplierManager() {
  return VornicGoldSideCatMultiplierManager::Instance();
}

bool VornicGoldGameStateController::InterceptGameState(GameStateType NextState) {
  if (VornicGoldSideCatMultiplierManager* manager = SideCatMultiplierManager()) manager->OnGameStateChange(NextState);
  return false;
}

}  // namespace Poker::VornicGold
