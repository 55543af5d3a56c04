/*
 * Lets hand 0 announce its coming cards before they are dealt. Forced cards arrive over the bus
 * and are stored; ComingCards merges them with the top of the pack, and PreCheckDealCards
 * broadcasts the result for the multiplier manager to evaluate.
 */
#include "poker/games/pellisar/PellisarHand.h"

#include <array>

#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/pellisar/PellisarMultiplierManager.h"

namespace Poker::Pellisar {

namespace {
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void PellisarHand::OnEnable() {
  Hand::OnEnable();
  Listen(true);
}

void PellisarHand::OnDisable() {
  // Unwired before the base class shuts down, the reverse of OnEnable.
  Listen(false);
  Hand::OnDisable();
}

void PellisarHand::Listen(bool add) {
  WirePublic<P::CardsGaffed>(add, {this, [this](const bool& b) { OnCardsGaffed(b); }});
  WirePublic<P::BroadcastGaffedCards>(add, {this, [this](const std::vector<Card>& cards) { OnReceiveGaffedCards(cards); }});
  Wire<M::ResetPickedCards>(add, {this, [this](const float& f) { ResetGaffed(f); }});
}

bool PellisarHand::CanHandleTopAwardImmediately() {
  PellisarMultiplierManager* manager = PellisarMultiplierManager::GetInstance();
  return manager == nullptr || !manager->IsCurrentlyActive();
}

std::vector<Card> PellisarHand::ComingCards() const {
  if (cardGaffed && GaffCards.size() >= 5) return GaffCards;
  std::vector<Card> cards = cardGaffed ? GaffCards : std::vector<Card>{};
  // Forced cards fill the front and the pack the rest: two forced cards leave three to peek.
  // Without a pack the result is shorter than five.
  const int missing = 5 - static_cast<int>(cards.size());
  if (const Pack* pack = GetPack(); pack != nullptr && missing > 0) {
    const std::vector<Card> top = pack->Peek(missing);
    cards.insert(cards.end(), top.begin(), top.end());
  }
  return cards;
}

void PellisarHand::PreCheckDealCards() {
  const std::vector<Card> cards = ComingCards();
  std::vector<int> codes;
  codes.reserve(cards.size());
  for (const Card& card : cards) codes.push_back(card.ToEval());
  BettingSystem* bets = BettingSystem::GetInstance();
  const std::vector<int>& wilds = bets != nullptr && bets->doesUseWildcards() ? DeuceWildcards : NullWildcards;
  // The callback is null because the manager puts its own in when it passes the hand on for
  // evaluation.
  PublicMessengerMessage<P::Halvory100PreEvaluateDeal>::Broadcast(EvaluationHand(codes, wilds, nullptr, HandIndex));
}

void PellisarHand::OnCardsGaffed(bool) {
  // Every hand listens, but only hand 0 asks, so one CardsGaffed leads to one request.
  if (HandIndex == 0) PublicMessengerMessage<P::RequestGaffedCards>::Broadcast(true);
}

// The stored cards stay but no longer count, since ComingCards looks at the flag first.
void PellisarHand::ResetGaffed(float) { cardGaffed = false; }

void PellisarHand::OnReceiveGaffedCards(const std::vector<Card>& cards) {
  GaffCards = cards;
  cardGaffed = true;
}

}  // namespace Poker::Pellisar
