/*
 * Writes the bet first, then announces it: the stop light only with hands and coins both at their
 * limits, the button test after every bet.
 */
#include "poker/games/tessaly/Combo25HandBettingSystem.h"

#include "foundation/Messenger.h"

namespace Games::Poker::Tessaly {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
}  // namespace

void Combo25HandBettingSystem::SetBet() {
  WriteBets();
  if (HandsBet == NumberOfHandsAvailable && BetPerHand == MaximumBetPerHand) {
    MessengerMessage<M::EnableStopLight>::Broadcast(true);
  }
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
}

}  // namespace Games::Poker::Tessaly
