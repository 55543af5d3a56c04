/*
 * Announces the draw's look-ahead on the public bus, then starts it; without a dealing system only
 * the announcement goes out.
 */
#include "poker/core/round/WaitingForDrawGameState.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker {

void WaitingForDrawGameState::Finish() {
  Common::Core::PublicMessengerMessage<Common::Core::PublicMessengerMessageType::PeekDrawBegins>::Broadcast(true);
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->PeekDraw();
}

}  // namespace Poker
