/*
 * Stores the picked cards and turns them, or the top of the pack, into an evaluation hand.
 * Receiving cards raises a flag and the reset lowers it, and that flag alone decides which source
 * is used. The owning hand wires the handlers and passes itself in.
 */
#include "poker/games/halvory/HalvoryForcedCards.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/BusWiring.h"

namespace Games::Poker::Halvory {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

::Poker::EvaluationHand HalvoryForcedCards::ComingHand(const ::Poker::Hand& hand, Shortfall shortfall) const {
  std::vector<::Poker::Card> cards;
  // More than five picked cards are cut to the first five.
  if (cardGaffed) cards.assign(GaffCards.begin(), GaffCards.begin() + std::min<size_t>(GaffCards.size(), 5));
  const ::Poker::Pack* pack = hand.GetPack();
  // Without forced cards the pack is used whatever the shortfall setting, because the setting only
  // concerns an incomplete pick.
  const bool topUp = !cardGaffed || shortfall == Shortfall::TopUpFromPack;
  if (topUp && cards.size() < 5 && pack != nullptr) {
    // Two forced cards leave 3 missing, so the pack's top three follow them. The smaller of the
    // two counts keeps the request within what the pack holds.
    const int missing = static_cast<int>(5 - cards.size());
    for (const ::Poker::Card& card : pack->Peek(std::min(missing, static_cast<int>(pack->Cards.size())))) cards.push_back(card);
  }
  std::vector<int> codes;
  codes.reserve(cards.size());
  for (const ::Poker::Card& card : cards) codes.push_back(card.ToEval());
  const ::Poker::BettingSystem* bets = ::Poker::BettingSystem::GetInstance();
  const std::vector<int>& wilds = bets != nullptr && bets->bUseWildcards ? hand.DeuceWildcards : hand.NullWildcards;
  return ::Poker::EvaluationHand(codes, wilds, nullptr, hand.HandIndex);
}

void HalvoryForcedCards::ListenForForcedCards(::Poker::Hand* owner, bool add) {
  ::Poker::Wire<M::ResetPickedCards>(add, {owner, [this](const float& f) { ResetGaffed(f); }});
  ::Poker::WirePublic<P::CardsGaffed>(add, {owner, [this, owner](const bool& b) { OnCardsGaffed(*owner, b); }});
  ::Poker::WirePublic<P::BroadcastGaffedCards>(
      add, {owner, [this](const std::vector<::Poker::Card>& cards) { OnReceiveGaffedCards(cards); }});
}

void HalvoryForcedCards::OnCardsGaffed(const ::Poker::Hand& owner, bool picked) {
  Engine::Log::Info("Cards Gaffed ", picked ? "True" : "False");
  // Each hand hears the pick, but only the first asks, so one request goes out.
  if (owner.HandIndex == 0) Common::Core::PublicMessengerMessage<P::RequestGaffedCards>::Broadcast(true);
}

void HalvoryForcedCards::OnReceiveGaffedCards(const std::vector<::Poker::Card>& cards) {
  GaffCards = cards;
  cardGaffed = true;
}

// The old cards stay in the list, unread while the flag is down.
void HalvoryForcedCards::ResetGaffed(float) { cardGaffed = false; }

}  // namespace Games::Poker::Halvory
