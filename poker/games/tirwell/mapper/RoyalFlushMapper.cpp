/*
 * Works on card codes instead of cards: it ticks off the royal ranks among the sorted base cards,
 * fixes the suit, then gives each joker the lowest rank still open.
 */
#include "poker/games/tirwell/mapper/RoyalFlushMapper.h"

#include "engine/core/Log.h"

namespace Poker::Tirwell::Mapper {

void RoyalFlushMapper::SetInitialVars(const MapperHand& hand) {
  ranksUsed.fill(false);
  numberOfMagics = NumberOfMagicsInHand(hand);
  numberOfBaseCards = 5 - numberOfMagics;
  rankSortedHand = SortByRank(ConvertToEvalHand(hand));
  suitIndex = -1;
}

void RoyalFlushMapper::Map(MapperHand& hand, HandResultType evalName) {
  (void)evalName;
  SetInitialVars(hand);
  // The base cards first (the jokers sort last), so the suit is known before the first joker is given a card.
  for (int index = 0; index < numberOfBaseCards; ++index) {
    for (int p = 0; p < 5; ++p) {
      if (!IsRoyalCard(index, p)) continue;
      SetRankUsed(p);
      // Set once, and the codes are sorted by rank, so the lowest royal card decides.
      if (suitIndex < 0) suitIndex = GetSuitIndex(rankSortedHand[static_cast<size_t>(index)]);
      break;
    }
  }
  if (suitIndex < 0) {
    Engine::Log::Warning("RoyalFlushMapper: no royal card beside the jokers; the royal is made in Spades");
    suitIndex = 0;
  }
  // The base cards use at most one rank each, so at least as many ranks stay open as there are
  // jokers.
  for (int position = numberOfBaseCards; position < 5; ++position) {
    for (int p = 0; p < 5; ++p) {
      if (ranksUsed[static_cast<size_t>(p)]) continue;
      SetMagic(hand, position, p);
      break;
    }
  }
  Settle(hand, "RoyalFlushMapper");
}

void RoyalFlushMapper::SetMagic(MapperHand& hand, int handPosition, int royalPosition) {
  // Rank 8 is the Ten. Suit index 2 and royal position 3 give 26 + 8 + 3 = 37, the King of Hearts.
  hand[static_cast<size_t>(handPosition)] = Card(suitIndex * 13 + 8 + royalPosition);
  SetRankUsed(royalPosition);
}

}  // namespace Poker::Tirwell::Mapper
