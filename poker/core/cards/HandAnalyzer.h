#pragma once
// HandAnalyzer: which cards of an evaluated five-card hand make its pay category, so that a game can mark them
// (the line games send a mask per winning line; a multiplier family marks its hands' winning cards). It takes the
// category the evaluation manager found and does not evaluate again or check that the hand holds it.
//
// A mask is five flags, one per position, true for a winning card. The wild mask marks the wild cards (the twos in
// a deuces game) or nothing. Ranks compare by Card::Compare: the ace above the king, the joker above everything,
// so a joker never falls below a lower bound and always lies above an upper one. Value::None as a bound means
// no bound. A category without a rule, or a hand in which the rule finds no group, gives no cards.
#include <array>
#include <initializer_list>
#include <span>

#include "poker/core/cards/Card.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {

class HandAnalyzer {
 public:
  using Mask = std::array<bool, 5>;

  // Cards must hold five cards (else std::invalid_argument).
  static Mask GetCardResultMask(std::span<const Card> Cards, const Mask& Wilds, HandResultType Result);
  // The first group of iNumVals cards within the bounds: an anchor card and, in position order, the cards of its
  // value and the wild cards of other values.
  static Mask FindMatchingValues(int iNumVals, std::span<const Card> Cards, const Mask& Wilds, Card::Value MinValue,
                                 Card::Value MaxValue);
  // Two pairs (four positions), each a card and a second card of its value or a wild card; the two pairs may share
  // a value, so a four of a kind is two pairs too.
  static Mask FindTwoPair(std::span<const Card> Cards, const Mask& Wilds);
  static bool TwoPairExists(std::span<const Card> Cards, const Mask& Wilds);

  static Mask UseAllCardsMask() { return {true, true, true, true, true}; }
  static Mask UseNoCardsMask() { return {}; }
  // Positions outside 0..4 are ignored.
  static Mask MakeMask(std::initializer_list<int> Vals);
};

}  // namespace Poker
