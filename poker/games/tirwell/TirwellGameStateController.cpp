/*
 * Decides at each change of round state whether the change may go on at once or must wait for the
 * jokers. InterceptGameState answers true to hold the change, and a later Release continues it.
 * The two flags tell a release that comes during the intercept's own calls from one that comes
 * afterwards.
 */
#include "poker/games/tirwell/TirwellGameStateController.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/games/tirwell/TirwellHand.h"
#include "poker/games/tirwell/TirwellManager.h"

namespace Poker::Tirwell {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

bool TirwellGameStateController::HasDealtMagicCards() { return TirwellManager::NumberOfMagicCards() > 0; }

void TirwellGameStateController::Release() {
  if (!holding_) return;
  holding_ = false;
  // Released inside the intercept (every hand answers within the broadcast): the intercept's own answer lets
  // the change go.
  if (!intercepting_) Continue();
}

bool TirwellGameStateController::InterceptGameState(GameStateType NextState) {
  TirwellManager* manager = TirwellManager::GetInstance();
  switch (NextState) {
    case GameStateType::Dealing: {
      BettingSystem* bets = BettingSystem::GetInstance();
      const bool bonus = bets != nullptr && bets->IsBonusBetActive();
      if (manager != nullptr) manager->OnBonusBetChange(bonus);
      if (bonus) {
        TirwellManager::CheckMagicCards();
      } else {
        // Zeroed so that a count left by an earlier bonus round cannot make the later two cases
        // hold.
        TirwellManager::SetMagicCards(0);
      }
      return false;
    }
    case GameStateType::WaitingForDraw:
      if (!HasDealtMagicCards()) return false;
      holding_ = intercepting_ = true;
      TirwellManager::AnimateMagicCards();
      intercepting_ = false;
      // False when Release already came during the call above; otherwise true, and the later
      // Release calls Continue.
      return holding_;
    case GameStateType::Drawing:
      if (!HasDealtMagicCards()) return false;
      holding_ = intercepting_ = true;
      // Reset before the broadcast, because each hand counts itself while answering; a leftover
      // count would release the draw before the last hand has mapped.
      TirwellHand::ResetHandCounter();
      Common::Core::PublicMessengerMessage<P::TirwellPreEvaluateHands>::Broadcast(true);
      intercepting_ = false;
      return holding_;
    default:
      return false;
  }
}

}  // namespace Poker::Tirwell
