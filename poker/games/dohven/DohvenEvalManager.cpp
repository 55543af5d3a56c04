/*
 * Answers the dealing system's question whether hand 0's coming cards make an unbeatable hand. The
 * question arrives as DohvenRFPreCheck while the component is enabled, and the answer leaves as
 * DohvenRFOnDeal within the same call.
 */
#include "poker/games/dohven/DohvenEvalManager.h"

#include "poker/core/round/BusWiring.h"

namespace Games::Poker::Dohven {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void DohvenEvalManager::OnEnable() {
  EvalManagerBehaviour::OnEnable();
  Listen(true);
}

void DohvenEvalManager::OnDisable() {
  Listen(false);
  EvalManagerBehaviour::OnDisable();
}

void DohvenEvalManager::Listen(bool add) {
  ::Poker::WirePublic<P::DohvenRFPreCheck>(add, {this, [this](const ::Poker::EvaluationHand& h) { PreCheckForRF(h); }});
}

void DohvenEvalManager::PreCheckForRF(const ::Poker::EvaluationHand& hand) {
  bool unbeatable = false;
  // The flag starts false, so a short hand still gets an answer, and that answer is no.
  if (hand.Cards.size() >= 5) FirstMatch(EvaluationTable, hand, unbeatable);
  Common::Core::PublicMessengerMessage<P::DohvenRFOnDeal>::Broadcast(unbeatable);
}

}  // namespace Games::Poker::Dohven
