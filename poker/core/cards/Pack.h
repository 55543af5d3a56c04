#pragma once
// Pack: one hand's own pack. Index 0 of Cards is the top (the next card dealt); new and returned cards go to the
// bottom. The dealing system fills it (52 cards, and the joker in joker games); hands deal and draw from the top,
// return their cards with ReplaceCard and shuffle. Every search matches cards by value and suit.
#include <vector>

#include "poker/core/cards/Card.h"

namespace Poker {

class Pack {
 public:
  std::vector<Card> Cards;

  void SetCards(std::vector<Card> L) { Cards = std::move(L); }

  // Removes the top card and returns it, not held. Dealing from an empty pack is a programming error
  // (std::out_of_range): a full pack always covers a hand and its draw.
  Card Deal();
  // The top n cards, top first, left in the pack; more than the pack holds is a programming error.
  std::vector<Card> Peek(int iNumCardsToPeek) const;
  // A uniform random order (Fisher-Yates on the shared generator): each card ends in each position with equal
  // chance, whatever the order before.
  void Shuffle();

  // Appends the card at the bottom, whatever its Replace flag.
  void AddCard(const Card& c) { Cards.push_back(c); }
  // Appends the card at the bottom unless it is a stand-in (Replace false), so a pack never holds a card twice.
  void ReplaceCard(const Card& C);
  // The index of the first card of that value and suit, or -1.
  int GetCardIndex(const Card& c) const;
  // Removes the first card of that value and suit; nothing when there is none.
  void RemoveCard(const Card& c);
  void RemoveSimilarCard(const Card& c) { RemoveCard(c); }
  bool ContainsMatchingCard(Card::Value val, Card::Suit suit) const;
  // For a forced deal (pick screens, forced outcomes, variant features): takes the first card of Other's value
  // and suit out of the pack, not held; when the pack has none, makes a stand-in of that value and suit with
  // Replace false. With doDebug it logs which of the two happened (error level, as the forcing tools read it).
  Card FindMatchingCard(const Card& Other, bool doDebug);
};

}  // namespace Poker
