#pragma once
// FlushMapper: the jokers take the lowest values of the flush suit (the suit of the highest base card) that the
// hand does not hold, the Ace first: two jokers beside the Five, Nine and Jack of Hearts become the Ace and Two.
#include "poker/games/tirwell/mapper/AbstractWinTypeMapper.h"

namespace Poker::Tirwell::Mapper {

class FlushMapper : public AbstractWinTypeMapper {
 public:
  using AbstractWinTypeMapper::AbstractWinTypeMapper;

  void Map(MapperHand& hand, HandResultType evalName) override;
  // Its own start (the shared one does not run): the jokers and base cards counted, the sorted hand, no value
  // taken, the flush suit.
  void SetInitialVars(const MapperHand& hand) override;
  void SetMagicCard(MapperHand& hand, int position);
  bool IsMagicCard(int index) const { return index >= numberOfBaseCards; }

 protected:
  MapperHand rankSortedHand;
  std::array<bool, 13> usedRanks{};
  Card::Suit suitIndex = Card::Suit::Spades;
};

}  // namespace Poker::Tirwell::Mapper
