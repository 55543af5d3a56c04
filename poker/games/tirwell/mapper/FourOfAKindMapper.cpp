/*
 * Chooses the value of the kind, then lets the shared kind steps write the jokers. Map turns the
 * category into one value, a range or a free choice; MapX sets kindRank outright, while MapXthruY
 * and Map4k count base cards in rankArray and leave the decision to the virtual SetKindRank. Both
 * counts start from what SetInitialVars cleared.
 */
#include "poker/games/tirwell/mapper/FourOfAKindMapper.h"

namespace Poker::Tirwell::Mapper {

using V = Card::Value;
using R = HandResultType;

void FourOfAKindMapper::Map(MapperHand& hand, HandResultType evalName) {
  SetInitialVars(hand);
  switch (evalName) {
    case R::FourTwoPlusAce:
    case R::FourW: MapX(hand, V::Two); break;
    case R::FourOfAKind_AceKicker:
    case R::FourOfAKind_Aces: MapX(hand, V::Ace); break;
    case R::FourOfAKind_234Kicker:
    case R::FourOfAKind_234: MapXthruY(hand, V::Two, V::Four); break;
    case R::FourOfAKind_5ThruK: MapXthruY(hand, V::Five, V::King); break;
    default: Map4k(hand); break;
  }
  SetCardIDsForKinds(hand);
  if (UnusedMagicCards() > 0 && kindRank != V::None) {
    // The spare joker is the kicker: the first value in Value order that is not the kind.
    if (IsDeucesFamily()) {
      hand[4] = Card(V::Ace, Card::Suit::Clubs);
    } else {
      hand[4] = Card(kindRank == V::Ace ? V::Two : V::Ace, Card::Suit::Spades);
    }
  }
  Settle(hand, "FourOfAKindMapper");
}

void FourOfAKindMapper::SetKindRank() { ChooseKindRank(4, false); }

// Adds all wilds to each value's own count and stops at the first that fits. Six, Six, King and
// two jokers: Ace to Five reach 2, Six reaches 4 and is chosen. If none fits, kindRank keeps the
// None it started with.
void FourOfAKindMapper::ChooseKindRank(int size, bool exact) {
  for (int v = 0; v <= static_cast<int>(V::King); ++v) {
    const int count = totalWilds + rankArray[static_cast<size_t>(v)];
    if (exact ? count == size : count >= size) {
      kindRank = static_cast<V>(v);
      return;
    }
  }
}

void FourOfAKindMapper::MapX(const MapperHand& hand, V x) {
  for (int i = 0; i < numberOfBaseCards; ++i) {
    if (hand[static_cast<size_t>(i)].GetValue() == x) MarkSuit(hand[static_cast<size_t>(i)].GetSuit());
  }
  kindRank = x;
}

bool FourOfAKindMapper::InRange(V value, V x, V y) {
  return static_cast<int>(value) >= static_cast<int>(x) && static_cast<int>(value) <= static_cast<int>(y);
}

void FourOfAKindMapper::MapXthruY(const MapperHand& hand, V x, V y) {
  for (int i = 0; i < numberOfBaseCards; ++i) {
    const V value = hand[static_cast<size_t>(i)].GetValue();
    if (InRange(value, x, y)) ++rankArray[static_cast<size_t>(value)];
  }
  SetKindRank();
  if (kindRank != V::None && InRange(kindRank, x, y)) SetUsedSuits(hand);
}

void FourOfAKindMapper::Map4k(const MapperHand& hand) {
  for (int i = 0; i < numberOfBaseCards; ++i) {
    const Card& card = hand[static_cast<size_t>(i)];
    // Wild Twos are already in totalWilds; counting them here too would credit the value Two twice
    // for the same card.
    if (!IsWild(card)) ++rankArray[static_cast<size_t>(card.GetValue())];
  }
  SetKindRank();
  SetUsedSuits(hand);
}

// Takes the suits the kind already holds, so FreeSuit does not offer them again.
void FourOfAKindMapper::SetUsedSuits(const MapperHand& hand) {
  for (int i = 0; i < numberOfBaseCards; ++i) {
    if (hand[static_cast<size_t>(i)].GetValue() == kindRank) MarkSuit(hand[static_cast<size_t>(i)].GetSuit());
  }
}

}  // namespace Poker::Tirwell::Mapper
