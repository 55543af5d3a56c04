/*
 * Lets a hand take forced cards while enabled and announce its coming cards ahead of the deal.
 */
#include "poker/games/halvory100/Halvory100Hand.h"

#include "engine/core/Log.h"
#include "foundation/PublicMessenger.h"

namespace Games::Poker::MorvaneHalvory {

void Halvory100Hand::OnEnable() {
  Hand::OnEnable();
  ListenForForcedCards(this, true);
}

void Halvory100Hand::OnDisable() {
  ListenForForcedCards(this, false);
  Hand::OnDisable();
}

void Halvory100Hand::ResetGaffed(float ignored) {
  HalvoryForcedCards::ResetGaffed(ignored);
  Engine::Log::Info("Reset picked cards");
}

void Halvory100Hand::PreCheckDealCards() {
  using P = Common::Core::PublicMessengerMessageType;
  // The dealer uses the reply as soon as this returns, so the broadcast cannot be deferred to a
  // later frame.
  Common::Core::PublicMessengerMessage<P::Halvory100PreEvaluateDeal>::Broadcast(ComingHand(*this, Shortfall::TopUpFromPack));
}

}  // namespace Games::Poker::MorvaneHalvory
