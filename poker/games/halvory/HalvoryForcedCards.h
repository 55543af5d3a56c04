#pragma once
// HalvoryForcedCards: the cards the test pick screen forces on the next deal, as a hand of the pay-multiplier games
// keeps them to look at hand 0's coming cards before they are dealt (the games that choose a multiplier knowing
// the dealt hand). The pick screen announces a pick (CardsGaffed); hand 0 asks for the cards (RequestGaffedCards)
// and every such hand stores the answer (BroadcastGaffedCards); the collect state's ResetPickedCards forgets them,
// so forced cards serve one deal.
#include <vector>

#include "poker/core/cards/Card.h"
#include "poker/core/cards/EvaluationHand.h"

namespace Poker {
class Hand;
}

namespace Games::Poker::Halvory {

class HalvoryForcedCards {
 public:
  // What stands in for the forced cards when fewer than five were picked.
  enum class Shortfall {
    None,           // the forced cards alone
    TopUpFromPack,  // followed by the top cards of the hand's pack
  };

  std::vector<::Poker::Card> GaffCards;
  bool cardGaffed = false;

  // The evaluation codes of the five cards `hand` is about to be dealt (the forced ones while forced, else the top
  // of its pack, which is only looked at) and its wild codes: its deuces in a wild-card game, none otherwise. With
  // Shortfall::None fewer than five forced cards give fewer than five codes.
  ::Poker::EvaluationHand ComingHand(const ::Poker::Hand& hand, Shortfall shortfall) const;

 protected:
  // Adds or removes the three handlers for `owner` (the hand); hand 0 asks the pick screen for the cards.
  void ListenForForcedCards(::Poker::Hand* owner, bool add);
  void OnCardsGaffed(const ::Poker::Hand& owner, bool picked);
  void OnReceiveGaffedCards(const std::vector<::Poker::Card>& cards);
  virtual void ResetGaffed(float ignored);
  virtual ~HalvoryForcedCards() = default;
};

}  // namespace Games::Poker::Halvory
