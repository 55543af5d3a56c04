/*
 * Follows the straight's sequence of steps; passing false to SetMagicCard keeps the jokers in one
 * suit.
 */
#include "poker/games/tirwell/mapper/StraightFlushMapper.h"

namespace Poker::Tirwell::Mapper {

void StraightFlushMapper::Map(MapperHand& hand, HandResultType evalName) {
  (void)evalName;
  SetInitialVars(hand);
  ParseStraightCards();
  SetMagicCard(hand, false);
  Settle(hand, "StraightFlushMapper");
}

}  // namespace Poker::Tirwell::Mapper
