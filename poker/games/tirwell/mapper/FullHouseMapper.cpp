/*
 * Sorts the hand so that two pairs show as equal neighbours, then hands the higher pair's value
 * and suits to the shared kind steps.
 */
#include "poker/games/tirwell/mapper/FullHouseMapper.h"

namespace Poker::Tirwell::Mapper {

void FullHouseMapper::Map(MapperHand& hand, HandResultType evalName) {
  (void)evalName;
  SetInitialVars(hand);
  const MapperHand sorted = SortByRank(hand);
  // Four, Four, Jack, Jack, joker: the joker sorts to index 4 and kindRank becomes Jack.
  if (sorted[0].GetValue() == sorted[1].GetValue() && sorted[2].GetValue() == sorted[3].GetValue()) {
    kindRank = sorted[2].GetValue();
    MarkSuit(sorted[2].GetSuit());
    MarkSuit(sorted[3].GetSuit());
  }
  SetCardIDsForKinds(hand);
  Settle(hand, "FullHouseMapper");
}

}  // namespace Poker::Tirwell::Mapper
