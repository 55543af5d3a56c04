#pragma once
// ThreeOfAKindMapper: the jokers copy a pair of the base cards (the higher one), else the highest held card that
// is not a Two, else the highest base card. The held cards' suits are taken as they are found, unless that leaves
// the jokers too few suits: then only the chosen value's suit is.
#include "poker/games/tirwell/mapper/AbstractKindMapper.h"

namespace Poker::Tirwell::Mapper {

class ThreeOfAKindMapper : public AbstractKindMapper {
 public:
  using AbstractKindMapper::AbstractKindMapper;

  void Map(MapperHand& hand, HandResultType evalName) override;
  void LookForPairs();
  void LookForHeldCard();
  void PickHighCard();
  bool PairFound() const { return kindRank != Card::Value::None; }

 protected:
  MapperHand rankSortedHand;
};

}  // namespace Poker::Tirwell::Mapper
