/*
 * Returns true to hold a state change and false to let it through; only Drawing and
 * CollectWinnings can be held, and only while BonusAvailable() is true.
 */
#include "poker/games/hobrenn/HobrennGameStateController.h"

#include "poker/games/hobrenn/HobrennBonusManager.h"

namespace Poker::Hobrenn {

bool HobrennGameStateController::InterceptGameState(GameStateType NextState) {
  switch (NextState) {
    case GameStateType::WaitingForDeal:
      HobrennBonusManager::ResetBonus();
      return false;
    case GameStateType::Dealing:
      HobrennBonusManager::ClearAnimation();
      return false;
    case GameStateType::Drawing:
      // Tested before CheckBonus(), so a round without the rack draws at once.
      if (!HobrennBonusManager::BonusAvailable()) return false;
      HobrennBonusManager::CheckBonus();
      return true;
    case GameStateType::CollectWinnings:
      if (!HobrennBonusManager::BonusAvailable()) return false;
      HobrennBonusManager::CollectBonusWins();
      return true;
    default:
      return false;
  }
}

}  // namespace Poker::Hobrenn
