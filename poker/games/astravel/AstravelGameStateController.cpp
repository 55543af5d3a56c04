/*
 * Hooks the tokens into the round's state changes. A bonus deal is answered with true, after
 * either removing a token or starting the shift; the draw wait and the draw add their side effects
 * and return false. Without a feature instance nothing is intercepted.
 */
#include "poker/games/astravel/AstravelGameStateController.h"

#include "poker/core/dealing/DealingSystem.h"
#include "poker/games/astravel/AstravelAudio.h"
#include "poker/games/astravel/AstravelBonusFeature.h"

namespace Poker::Astravel {

bool AstravelGameStateController::InterceptGameState(GameStateType NextState) {
  AstravelBonusFeature* feature = AstravelBonusFeature::Instance();
  if (feature == nullptr) return false;
  const bool bonus = feature->BonusEnabled();
  switch (NextState) {
    case GameStateType::Dealing:
      if (!bonus) return false;
      // The shift starts here only when RemoveOldMultiplier returns false, so one call never
      // starts both.
      if (!feature->RemoveOldMultiplier()) feature->ShiftMultipliersToNextHand();
      return true;
    case GameStateType::WaitingForDraw:
      // Spawning comes before OnDealComplete, which runs with or without the bonus bet.
      if (bonus) feature->SpawnMultiplierIfAble();
      feature->OnDealComplete();
      return false;
    case GameStateType::Drawing: {
      DealingSystem* dealer = DealingSystem::GetInstance();
      Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
      if (hand0 != nullptr && hand0->GetResult() != HandResultType::Nothing && hand0->AreAllCardsHeld()) {
        if (AstravelAudio* audio = AstravelAudio::Instance()) audio->PlayDealtWinAllHeld();
      }
      return false;
    }
    default: return false;
  }
}

}  // namespace Poker::Astravel
