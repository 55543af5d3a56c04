#include "poker/games/quibben/QuibbenGameStateController.h"

#include "poker/games/quibben/QuibbenBonusFeature.h"

namespace Poker::Quibben {

bool QuibbenGameStateController::InterceptGameState(GameStateType NextState) {
  QuibbenBonusFeature* feature = QuibbenBonusFeature::Instance();
  if (feature == nullptr || !feature->BonusEnabled()) return false;
  switch (NextState) {
    case GameStateType::Dealing:
      feature->HideMultiplierAwarded();
      return AstravelGameStateController::InterceptGameState(NextState);
    case GameStateType::WaitingForDraw:
      // Released by the token's arrival on hand 0, or at once by a value of 1.
      feature->SpawnMultiplierIfAble();
      return true;
    default: return false;
  }
}

}  // namespace Poker::Quibben
