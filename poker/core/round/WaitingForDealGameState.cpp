/*
 * Opens and closes the betting phase by messages: Begin resets and enables the bet and game
 * controls, Finish disables the game buttons again and hands over to the dealing system.
 */
#include "poker/core/round/WaitingForDealGameState.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker {

using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

void WaitingForDealGameState::Begin() {
  MessengerMessage<M::ResetAnyBetButtonPressed>::Broadcast(0.0f);
  MessengerMessage<M::EnableMoreGamesButtons>::Broadcast(0.0f);
  MessengerMessage<M::EnablePickButton>::Broadcast(0.0f);
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
}

void WaitingForDealGameState::Finish() {
  // Goes out before PeekDeal, since a shuffle after the look-ahead would change the cards it had
  // looked at.
  MessengerMessage<M::ReplaceAllCardsInAllPacksAndShuffle>::Broadcast(0.0f);
  MessengerMessage<M::DisableMoreGamesButtons>::Broadcast(0.0f);
  MessengerMessage<M::DisablePickButton>::Broadcast(0.0f);
  PublicMessengerMessage<P::PeekDealBegins>::Broadcast(true);
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->PeekDeal();
}

}  // namespace Poker
