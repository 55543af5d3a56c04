/*
 * Reads the straight from the base cards before filling jokers; passing true varies their suits.
 */
#include "poker/games/tirwell/mapper/StraightMapper.h"

namespace Poker::Tirwell::Mapper {

void StraightMapper::Map(MapperHand& hand, HandResultType evalName) {
  (void)evalName;
  SetInitialVars(hand);
  ParseStraightCards();
  SetMagicCard(hand, true);
  Settle(hand, "StraightMapper");
}

}  // namespace Poker::Tirwell::Mapper
