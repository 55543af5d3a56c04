/*
 * Finds the positions of the cards that make a given pay category. GetCardResultMask is the way
 * in: it answers categories that use the whole hand with the full mask, sends two pair to its own
 * search, and looks up the others in a table that supplies group size and rank bounds for
 * FindMatchingValues. The all-false mask doubles as the "not found" answer. Nothing is kept
 * between calls, so the result depends on the arguments alone.
 */
#include "poker/core/cards/HandAnalyzer.h"

#include <stdexcept>

namespace Poker {

namespace {

using V = Card::Value;
using R = HandResultType;

// The categories whose every card counts.
constexpr R kAllCards[] = {R::RoyalFlush,
                           R::RoyalFlush_NoWild,
                           R::FourTwoPlusAce,
                           R::RoyalFlush_Wild,
                           R::FiveOfAKind_Aces,
                           R::FiveOfAKind_3Thru5,
                           R::FiveOfAKind_6ThruK,
                           R::FiveK,
                           R::StraightFlush,
                           R::FourOfAKind_AceKicker,
                           R::FourOfAKind_234Kicker,
                           R::FourOfAKind_Brondel,
                           R::FourOfAKind_234Brondel,
                           R::FourOfAKind_5ThruKBrondel,
                           R::FullHouse,
                           R::Flush,
                           R::Straight,
                           R::FiveDeuces};

// A group of n cards with ranks from low to high (None: no bound).
struct Group {
  R category;
  int cards;
  V low;
  V high;
};
// Each category appears once, so the order of the rows does not matter; both bounds are inclusive.
constexpr Group kGroups[] = {
    {R::FourW, 4, V::Two, V::Two},
    {R::FourOfAKind_Aces, 4, V::Ace, V::None},
    {R::FourOfAKind_234, 4, V::Two, V::Four},
    {R::FourOfAKind_5ThruK, 4, V::Five, V::King},
    {R::FourOfAKind_JQK, 4, V::Jack, V::King},
    {R::FourOfAKind_2ThruT, 4, V::Two, V::Ten},
    {R::FourOfAKind, 4, V::None, V::None},
    {R::ThreeOfAKind, 3, V::None, V::None},
    {R::PairAces, 2, V::Ace, V::None},
    {R::JacksOrBetter, 2, V::Jack, V::None},
    {R::Pair5ThruT, 2, V::Five, V::Ten},
    {R::FourOfAKind_5Thru10, 4, V::Five, V::Ten},
};

// The ace ranks above the king here, so it lies outside a range such as two to four: Compare(Four)
// gives 3 - 0 = 3, which is above the upper bound.
bool WithinBounds(const Card& card, V low, V high) {
  if (low != V::None && card.Compare(low) < 0) return false;
  if (high != V::None && card.Compare(high) > 0) return false;
  return true;
}

// A pair of i and j: the same value, or j wild.
bool Pairs(std::span<const Card> cards, const HandAnalyzer::Mask& wilds, int i, int j) {
  return cards[j].MyValue == cards[i].MyValue || wilds[j];
}

// The searches index positions 0 to 4 without further checks, so each of them calls this first.
void RequireFive(std::span<const Card> cards) {
  if (cards.size() != 5) throw std::invalid_argument("HandAnalyzer works on hands of five cards");
}

}  // namespace

HandAnalyzer::Mask HandAnalyzer::GetCardResultMask(std::span<const Card> Cards, const Mask& Wilds,
                                                   HandResultType Result) {
  RequireFive(Cards);
  for (R category : kAllCards)
    if (category == Result) return UseAllCardsMask();
  if (Result == R::TwoPair) return FindTwoPair(Cards, Wilds);
  if (Result == R::JacksOrBetterOr2Pair) {
    // Two pair is tried first; only when there is none does the category narrow to a single high
    // pair, which the group table then resolves.
    if (const Mask twoPair = FindTwoPair(Cards, Wilds); twoPair != UseNoCardsMask()) return twoPair;
    Result = R::JacksOrBetter;
  }
  for (const Group& group : kGroups)
    if (group.category == Result) return FindMatchingValues(group.cards, Cards, Wilds, group.low, group.high);
  return UseNoCardsMask();
}

HandAnalyzer::Mask HandAnalyzer::FindMatchingValues(int iNumVals, std::span<const Card> Cards, const Mask& Wilds,
                                                    Card::Value MinValue, Card::Value MaxValue) {
  RequireFive(Cards);
  for (int i = 0; i < 5; ++i) {
    const Card& anchor = Cards[i];
    // The bounds test the anchor's own rank even when it is wild, so a wild two cannot anchor a
    // pair of jacks or better, but it can still join one below.
    if (!WithinBounds(anchor, MinValue, MaxValue)) continue;
    Mask group{};
    group[i] = true;
    int size = 1;
    // Stops as soon as the group is full, so further matches stay unmarked. For three of a kind in
    // K 7 2 K 9 with the two wild, the anchor at 0 takes the two at 2 and the king at 3.
    for (int k = 0; k < 5 && size < iNumVals; ++k) {
      if (k == i) continue;
      bool sameValue = Cards[k].MyValue == anchor.MyValue;
      if ((sameValue && WithinBounds(Cards[k], MinValue, MaxValue)) || (!sameValue && Wilds[k])) {
        group[k] = true;
        ++size;
      }
    }
    if (size >= iNumVals) return group;
  }
  return UseNoCardsMask();
}

HandAnalyzer::Mask HandAnalyzer::FindTwoPair(std::span<const Card> Cards, const Mask& Wilds) {
  RequireFive(Cards);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      // Pairs accepts a wild card only as its second argument, so the loops try both orders of
      // each pair. In 9 9 2 K 4 with the two wild, positions 0 and 1 pair up, then k = 2 finds
      // nothing and k = 3 with l = 2 succeeds, marking 0 to 3.
      if (j == i || !Pairs(Cards, Wilds, i, j)) continue;
      for (int k = 0; k < 5; ++k)
        for (int l = 0; l < 5; ++l) {
          // Four different positions are required, so one wild card cannot serve in both pairs.
          bool distinct = k != l && k != i && k != j && l != i && l != j;
          if (distinct && Pairs(Cards, Wilds, k, l)) return MakeMask({i, j, k, l});
        }
    }
  return UseNoCardsMask();
}

bool HandAnalyzer::TwoPairExists(std::span<const Card> Cards, const Mask& Wilds) {
  return FindTwoPair(Cards, Wilds) != UseNoCardsMask();
}

HandAnalyzer::Mask HandAnalyzer::MakeMask(std::initializer_list<int> Vals) {
  Mask mask{};
  for (int position : Vals)
    if (position >= 0 && position < 5) mask[position] = true;
  return mask;
}

}  // namespace Poker
