/*
 * Maps the state the round is about to enter to a show or hide request for BJ_Bonus, chosen by the
 * BonusManager's flags, and answers false on every path.
 */
#include "poker/games/blackjack/BJ_GameStateController.h"

#include "engine/core/Log.h"
#include "poker/games/blackjack/BJ_Bonus.h"
#include "poker/games/superglendor/BonusManager.h"

namespace Poker::BlackJack {

using SuperGlendor::BonusManager;

bool BJ_GameStateController::InterceptGameState(GameStateType NextState) {
  const BonusManager* bonus = BonusManager::GetInstance();
  if (bonus == nullptr) return false;
  switch (NextState) {
    case GameStateType::WaitingForDeal:
      // The hide request depends on the flag still being set, so BJ_DealtBonus must outlast this
      // call at the next WaitingForDeal, or the top indicator gets no request from here.
      if (bonus->BJ_DealtBonus) showTopBJ(false);
      break;
    case GameStateType::WaitingForDraw:
      if (bonus->BJ_DealtBonus) showTopBJ(true);
      break;
    case GameStateType::CollectWinnings:
      if (bonus->IsActiveBJBonus() && !bonus->BJ_DealtBonus) showBJBug(true);
      break;
    default:
      break;
  }
  return false;
}

void BJ_GameStateController::showTopBJ(bool show) {
  Engine::Log::Warning("Show TopBJ");
  if (BJ_Bonus* indicators = BJ_Bonus::GetInstance()) indicators->ShowTopIndicator(show);
}

void BJ_GameStateController::showBJBug(bool show) {
  if (BJ_Bonus* indicators = BJ_Bonus::GetInstance()) indicators->ShowBugIndicator(show);
}

}  // namespace Poker::BlackJack
