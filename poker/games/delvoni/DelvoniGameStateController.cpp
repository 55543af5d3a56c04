/*
 * Holds a state change by returning true after a broadcast that sets hand 0 to work; the change
 * goes on when that hand calls Continue.
 */
#include "poker/games/delvoni/DelvoniGameStateController.h"

#include "foundation/PublicMessenger.h"
#include "poker/games/delvoni/DelvoniBettingSystem.h"

namespace Poker::Delvoni {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

bool DelvoniGameStateController::InterceptGameState(GameStateType NextState) {
  auto* bets = dynamic_cast<DelvoniBettingSystem*>(BettingSystem::GetInstance());
  // With another betting system or less than the full bet plus bonus, nothing is held.
  if (bets == nullptr || !bets->IsBetMax()) return false;
  if (NextState == GameStateType::Drawing) {
    PublicMessengerMessage<P::DelvoniCheckForMultiplier>::Broadcast(0.0f);
    return true;
  }
  if (NextState == GameStateType::CollectWinnings) {
    PublicMessengerMessage<P::DelvoniEvaluateVerticalWins>::Broadcast(0.0f);
    return true;
  }
  return false;
}

}  // namespace Poker::Delvoni
