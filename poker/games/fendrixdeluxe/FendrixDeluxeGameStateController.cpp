/*
 * Passes two round changes to the bonus feature; returning true holds the change.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxeGameStateController.h"

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusFeature.h"

namespace Poker::FendrixDeluxe {

bool FendrixDeluxeGameStateController::InterceptGameState(GameStateType NextState) {
  FendrixDeluxeBonusFeature* feature = FendrixDeluxeBonusFeature::Instance();
  if (feature == nullptr) return false;
  if (NextState == GameStateType::WaitingForDraw) {
    feature->OnDealComplete();
    return false;
  }
  if (NextState == GameStateType::WaitingForDeal) {
    // The prior state is tested first, so AwardBonusRound is not even called at the game's first
    // entry.
    return GameStateManagerBehaviour::GetPriorStateType() != GameStateType::None && feature->AwardBonusRound();
  }
  return false;
}

}  // namespace Poker::FendrixDeluxe
