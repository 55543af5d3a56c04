/*
 * Fills the joker positions from one table of taken values: SetInitialVars clears it and picks the
 * suit, Map marks the base cards, and SetMagicCard takes the lowest value still free.
 */
#include "poker/games/tirwell/mapper/FlushMapper.h"

namespace Poker::Tirwell::Mapper {

void FlushMapper::SetInitialVars(const MapperHand& hand) {
  numberOfMagics = NumberOfMagicsInHand(hand);
  numberOfBaseCards = 5 - numberOfMagics;
  rankSortedHand = SortByRank(hand);
  usedRanks.fill(false);
  if (numberOfBaseCards > 0) suitIndex = rankSortedHand[static_cast<size_t>(numberOfBaseCards - 1)].GetSuit();
}

void FlushMapper::Map(MapperHand& hand, HandResultType evalName) {
  (void)evalName;
  SetInitialVars(hand);
  // Base positions come before joker positions, so the held values are all marked before the first
  // joker chooses.
  for (int position = 0; position < 5; ++position) {
    if (IsMagicCard(position)) {
      SetMagicCard(hand, position);
    } else {
      usedRanks[static_cast<size_t>(rankSortedHand[static_cast<size_t>(position)].GetValue())] = true;
    }
  }
  Settle(hand, "FlushMapper");
}

void FlushMapper::SetMagicCard(MapperHand& hand, int position) {
  // Five cards take at most five of the 13 values, so a free one is found.
  for (size_t value = 0; value < usedRanks.size(); ++value) {
    if (usedRanks[value]) continue;
    usedRanks[value] = true;
    hand[static_cast<size_t>(position)] = Card(static_cast<Card::Value>(value), suitIndex);
    return;
  }
}

}  // namespace Poker::Tirwell::Mapper
