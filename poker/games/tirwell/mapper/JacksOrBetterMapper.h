#pragma once
// JacksOrBetterMapper: one joker at position 4 pairs a held Jack, Queen or King (the last in hand order), else the
// highest base card, in a suit the held court cards leave free.
#include "poker/games/tirwell/mapper/AbstractWinTypeMapper.h"

namespace Poker::Tirwell::Mapper {

class JacksOrBetterMapper : public AbstractWinTypeMapper {
 public:
  using AbstractWinTypeMapper::AbstractWinTypeMapper;

  void Map(MapperHand& hand, HandResultType evalName) override;
};

}  // namespace Poker::Tirwell::Mapper
