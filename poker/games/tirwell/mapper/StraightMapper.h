#pragma once
// StraightMapper: the straight's free ranks, the jokers taking the suit blocks in turn (Spades, Clubs, Hearts,
// Diamonds from the block of the card the straight is read from), so they rarely make a flush of it.
#include "poker/games/tirwell/mapper/AbstractStraightMapper.h"

namespace Poker::Tirwell::Mapper {

class StraightMapper : public AbstractStraightMapper {
 public:
  using AbstractStraightMapper::AbstractStraightMapper;

  void Map(MapperHand& hand, HandResultType evalName) override;
};

}  // namespace Poker::Tirwell::Mapper
