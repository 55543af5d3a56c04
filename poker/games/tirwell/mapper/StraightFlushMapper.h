#pragma once
// StraightFlushMapper: the straight's free ranks, every joker in the suit of the card the straight is read from.
#include "poker/games/tirwell/mapper/StraightMapper.h"

namespace Poker::Tirwell::Mapper {

class StraightFlushMapper : public StraightMapper {
 public:
  using StraightMapper::StraightMapper;

  void Map(MapperHand& hand, HandResultType evalName) override;
};

}  // namespace Poker::Tirwell::Mapper
