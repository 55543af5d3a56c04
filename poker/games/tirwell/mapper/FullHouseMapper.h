#pragma once
// FullHouseMapper: a joker makes a full house without making four of a kind only beside two natural pairs; it
// becomes the third card of the higher pair, in a free suit.
#include "poker/games/tirwell/mapper/AbstractKindMapper.h"

namespace Poker::Tirwell::Mapper {

class FullHouseMapper : public AbstractKindMapper {
 public:
  using AbstractKindMapper::AbstractKindMapper;

  void Map(MapperHand& hand, HandResultType evalName) override;
};

}  // namespace Poker::Tirwell::Mapper
