#include "poker/games/tirwell/mapper/AbstractStraightMapper.h"

namespace Poker::Tirwell::Mapper {

void AbstractStraightMapper::SetInitialVars(const MapperHand& hand) {
  AbstractWinTypeMapper::SetInitialVars(hand);
  rankSortedHand = SortByRank(ConvertToEvalHand(hand));
  ranksUsed.fill(false);
  numberOfRanksUsed = 0;
  ascendent = false;
  aceLow = false;
  highRankIndex = GetHighRankIndex(rankSortedHand);
  highRank = GetRank(rankSortedHand[static_cast<size_t>(highRankIndex)]);
  totalPositions = 5;
  startRankIndex = -1;
  IncrementStraightParser();
}

void AbstractStraightMapper::IncrementStraightParser() {
  // Never past the base cards: a start on a joker would read as a Two of a fifth suit.
  if (startRankIndex + 1 >= numberOfBaseCards && startRankIndex >= 0) return;
  ++startRankIndex;
  const int code = rankSortedHand[static_cast<size_t>(startRankIndex)];
  suitIndex = GetSuitIndex(code) % 4;
  startRank = GetRank(code);
  startRankIsWild = IsWild(code);
}

void AbstractStraightMapper::SkipDeuces() {
  for (int passed = 0; passed < 2 && startRankIsWild; ++passed) IncrementStraightParser();
}

int AbstractStraightMapper::RankOfPosition(int p) const {
  if (aceLow) return p == 0 ? 12 : p - 1;
  return ascendent ? startRank + p : startRank - p;
}

void AbstractStraightMapper::ParseStraightCards() {
  SkipDeuces();
  int upTo = numberOfBaseCards;
  if (IsAceLowStraight() || startRank == 12) {
    // The Ace stands at position 0 and is left out of the parse. A start that is itself the Ace (wild Twos
    // beside it only) is read the same way, so that no joker is asked for the rank below the Two.
    const int aceCode = rankSortedHand[static_cast<size_t>(highRankIndex)];
    startRank = 12;
    aceLow = true;
    ascendent = true;
    suitIndex = GetSuitIndex(aceCode);
    ranksUsed[0] = true;
    ++numberOfRanksUsed;
    upTo = highRankIndex;
  } else if (startRank < 8) {
    ascendent = true;
  } else {
    startRank = highRank;
    suitIndex = GetSuitIndex(rankSortedHand[static_cast<size_t>(highRankIndex)]);
  }
  Parse(upTo);
}

void AbstractStraightMapper::Parse(int upTo) {
  for (int index = startRankIndex; index < upTo; ++index) {
    const int rank = GetRank(rankSortedHand[static_cast<size_t>(index)]);
    for (int p = 0; p < totalPositions; ++p) {
      if (ranksUsed[static_cast<size_t>(p)] || RankOfPosition(p) != rank) continue;
      ranksUsed[static_cast<size_t>(p)] = true;
      ++numberOfRanksUsed;
      break;
    }
  }
}

void AbstractStraightMapper::SetMagicCard(MapperHand& hand, bool cycleSuit) {
  for (int position = numberOfBaseCards; position < 5; ++position) {
    int filled = 0;
    for (bool used : ranksUsed) filled += used ? 1 : 0;
    for (int p = 0; p < totalPositions; ++p) {
      if (ranksUsed[static_cast<size_t>(p)]) continue;
      // The Two of an ace-low straight only as the last rank missing.
      if (aceLow && p == 1 && IsDeucesFamily() && filled < 4) continue;
      const int rank = RankOfPosition(p);
      if (rank < 0 || rank > 12) continue;
      hand[static_cast<size_t>(position)] = Card(suitIndex * 13 + rank);
      ranksUsed[static_cast<size_t>(p)] = true;
      if (cycleSuit) suitIndex = (suitIndex + 1) % 4;
      break;
    }
  }
}

}  // namespace Poker::Tirwell::Mapper
