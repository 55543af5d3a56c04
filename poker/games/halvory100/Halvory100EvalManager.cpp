/*
 * Classifies a set of cards on request and broadcasts the category, listening for requests only
 * while enabled. The answer goes out inside the request's own broadcast, so the sender can rely on
 * it straight afterwards.
 */
#include "poker/games/halvory100/Halvory100EvalManager.h"

#include "engine/core/Log.h"
#include "poker/core/round/BusWiring.h"

namespace Games::Poker::MorvaneHalvory {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void Halvory100EvalManager::OnEnable() {
  EvalManagerBehaviour::OnEnable();
  Listen(true);
}

void Halvory100EvalManager::OnDisable() {
  Listen(false);
  EvalManagerBehaviour::OnDisable();
}

void Halvory100EvalManager::Listen(bool add) {
  ::Poker::WirePublic<P::Halvory100PreEvaluateDeal>(
      add, {this, [this](const ::Poker::EvaluationHand& h) { PreEvaluateDeal(h); }});
}

void Halvory100EvalManager::PreEvaluateDeal(const ::Poker::EvaluationHand& hand) {
  bool unbeatable = false;
  // Fewer than five cards are not looked up and count as Nothing. That result is still broadcast,
  // so a listener hears an answer either way.
  const ::Poker::EvaluationTableEntry* entry = hand.Cards.size() >= 5 ? FirstMatch(EvaluationTable, hand, unbeatable) : nullptr;
  const ::Poker::HandResultType result = entry != nullptr ? entry->Result : ::Poker::HandResultType::Nothing;
  if (entry != nullptr) Engine::Log::Info("Hand Result is ", ::Poker::ToString(result));
  Common::Core::PublicMessengerMessage<P::Halvory100PreDealHandResult>::Broadcast(result);
}

}  // namespace Games::Poker::MorvaneHalvory
