#pragma once
// FourOfAKindMapper: the jokers complete four of the value the category names (Twos, Aces, Twos to Fours, Fives
// to Kings, or any value), the first qualifying value in the order Ace, Two .. King. A joker beyond the four goes
// to position 4 as the kicker: the Ace of Spades (the Two of Spades beside four Aces), the Ace of Clubs in the
// deuces family.
#include "poker/games/tirwell/mapper/AbstractKindMapper.h"

namespace Poker::Tirwell::Mapper {

class FourOfAKindMapper : public AbstractKindMapper {
 public:
  using AbstractKindMapper::AbstractKindMapper;

  void Map(MapperHand& hand, HandResultType evalName) override;
  // kindRank = the first value (Ace, Two .. King) that the wilds lift to four; unchanged when none does.
  virtual void SetKindRank();

  // Every base card of value x marks its suit; kindRank = x.
  void MapX(const MapperHand& hand, Card::Value x);
  // The base cards from x to y are counted; the value chosen among them, when it lies in that range, marks its
  // suits.
  void MapXthruY(const MapperHand& hand, Card::Value x, Card::Value y);
  // Every base card that is not wild is counted; the value chosen marks its suits.
  void Map4k(const MapperHand& hand);
  void SetUsedSuits(const MapperHand& hand);

  // Shortcuts the game's flow does not use.
  void Map4acesK(const MapperHand& hand) { MapX(hand, Card::Value::Ace); }
  void Map4d(const MapperHand& hand) { MapX(hand, Card::Value::Two); }
  void Map42thru4K(const MapperHand& hand) { MapXthruY(hand, Card::Value::Two, Card::Value::Four); }
  void Map45thruK(const MapperHand& hand) { MapXthruY(hand, Card::Value::Five, Card::Value::King); }

 protected:
  // The value of a kind that needs `size` cards: the first in the order Ace, Two .. King reaching it (exactly
  // when `exact`).
  void ChooseKindRank(int size, bool exact);
  static bool InRange(Card::Value value, Card::Value x, Card::Value y);
};

}  // namespace Poker::Tirwell::Mapper
