#pragma once
// RoyalFlushMapper: the jokers take the royal values (Ten to Ace) the base cards lack, in the suit of the lowest
// royal card among them; wild Twos stay as they are. With no royal card at all among the base cards (wild Twos
// only) the royal is made in Spades.
#include "poker/games/tirwell/mapper/AbstractWinTypeMapper.h"

namespace Poker::Tirwell::Mapper {

class RoyalFlushMapper : public AbstractWinTypeMapper {
 public:
  using AbstractWinTypeMapper::AbstractWinTypeMapper;

  void Map(MapperHand& hand, HandResultType evalName) override;
  void SetInitialVars(const MapperHand& hand) override;
  bool IsRoyalCard(int index, int position) const { return GetRank(rankSortedHand[static_cast<size_t>(index)]) == position + 8; }
  void SetRankUsed(int position) { ranksUsed[static_cast<size_t>(position)] = true; }
  void SetMagic(MapperHand& hand, int handPosition, int royalPosition);
  bool IsMagicCard(int index) const { return index >= numberOfBaseCards; }

 protected:
  std::array<bool, 5> ranksUsed{};
  int suitIndex = -1;
  std::array<int, 5> rankSortedHand{};
};

}  // namespace Poker::Tirwell::Mapper
