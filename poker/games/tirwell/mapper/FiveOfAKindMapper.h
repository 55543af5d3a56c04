#pragma once
// FiveOfAKindMapper: the jokers complete five of the value the category names (Aces, Threes to Fives, Sixes to
// Kings, or any value): the first value in the order Ace, Two .. King that the wilds lift to exactly five. A joker
// left over (four suits hold only four of a value) becomes the Two of Clubs, a wild card in the deuces family.
#include "poker/games/tirwell/mapper/FourOfAKindMapper.h"

namespace Poker::Tirwell::Mapper {

class FiveOfAKindMapper : public FourOfAKindMapper {
 public:
  using FourOfAKindMapper::FourOfAKindMapper;

  void Map(MapperHand& hand, HandResultType evalName) override;
  void SetKindRank() override;

  void Map5K_Aces(const MapperHand& hand) { MapX(hand, Card::Value::Ace); }
  void Map5k_345(const MapperHand& hand) { MapXthruY(hand, Card::Value::Three, Card::Value::Five); }
  void Map5k_6thruk(const MapperHand& hand) { MapXthruY(hand, Card::Value::Six, Card::Value::King); }
};

}  // namespace Poker::Tirwell::Mapper
