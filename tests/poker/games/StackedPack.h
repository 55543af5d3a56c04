#pragma once
// Stacking a hand's pack: the given cards become its next draws, in order, and the rest of the pack follows them
// as it was, so a test decides what a draw brings without changing what else the pack holds.
#include <algorithm>
#include <vector>

#include "poker/core/cards/Card.h"
#include "poker/core/cards/Pack.h"

namespace RoundTest {

inline void StackPack(Poker::Pack& pack, const std::vector<Poker::Card>& cards) {
  std::vector<Poker::Card> order = cards;
  for (const Poker::Card& c : pack.Cards) {
    if (std::none_of(cards.begin(), cards.end(),
                     [&](const Poker::Card& s) { return s.GetValue() == c.GetValue() && s.GetSuit() == c.GetSuit(); }))
      order.push_back(c);
  }
  pack.SetCards(order);
}

}  // namespace RoundTest
