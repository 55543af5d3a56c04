/*
 * Passes the round's state changes on to the scroll, bonus, dealing and animation objects,
 * skipping any that does not exist.
 */
#include "poker/games/ruddeval/RuddevalGameStateController.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/games/ruddeval/RuddevalBonusManager.h"
#include "poker/games/ruddeval/RuddevalAnimationController.h"
#include "poker/games/ruddeval/RuddevalDealingSystem.h"
#include "poker/games/ruddeval/RuddevalScreenScroll.h"

namespace Poker::Ruddeval {

bool RuddevalGameStateController::IsBonusBetActive() {
  // Only hand 0's bonus bet is asked about, and a missing betting system counts as no bet.
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive(0);
}

bool RuddevalGameStateController::InterceptGameState(GameStateType NextState) {
  switch (NextState) {
    case GameStateType::Dealing:
      if (RuddevalScreenScroll* scroll = RuddevalScreenScroll::Instance()) scroll->SetScrollButtonState(false);
      if (RuddevalBonusManager* bonus = RuddevalBonusManager::Instance()) bonus->ResetBonus();
      break;
    case GameStateType::WaitingForDraw:
      if (IsBonusBetActive()) {
        // The check needs hand 0's dealt cards, which are complete by the time the round waits for
        // the draw.
        if (RuddevalDealingSystem* dealer = RuddevalDealingSystem::Instance()) dealer->CheckDealtCards();
      }
      break;
    case GameStateType::WaitingForDeal:
      // Stored before the look is updated, so the value is right even without an animation
      // controller.
      bonusBoxState = IsBonusBetActive() ? 1 : 0;
      if (RuddevalAnimationController* look = RuddevalAnimationController::Instance()) look->SetBonusBoxState(bonusBoxState);
      break;
    default: break;
  }
  return false;
}

}  // namespace Poker::Ruddeval
