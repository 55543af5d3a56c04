/*
 * Lets a hand send its five coming cards for a royal check before they are dealt, and listens for
 * forced cards while enabled so that the check can take them into account.
 */
#include "poker/games/dohven/DohvenHand.h"

#include "engine/core/Log.h"
#include "foundation/PublicMessenger.h"

namespace Games::Poker::Dohven {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void DohvenHand::OnEnable() {
  HalvoryHand::OnEnable();
  ListenForForcedCards(this, true);
}

void DohvenHand::OnDisable() {
  ListenForForcedCards(this, false);
  HalvoryHand::OnDisable();
}

void DohvenHand::CheckForRFOnDeal() {
  Common::Core::PublicMessengerMessage<P::DohvenRFPreCheck>::Broadcast(ComingHand(*this, Shortfall::None));
}

// Only logs: the deal's own ending pays the royal.
void DohvenHand::HandleDealtRoyal(::Poker::HandResultType) { Engine::Log::Warning("RF on Dealing"); }

}  // namespace Games::Poker::Dohven
