#pragma once
// AbstractStraightMapper: the base of the straight mappers. It decides what the five positions of the straight
// stand for, marks those the base cards fill and gives each joker the first free one.
//
// What the positions stand for (ParseStraightCards, after passing up to two wild Twos at the start):
//   ace-low     the highest base card is an Ace and the lowest lies more than four ranks below it: position 0 is
//               the Ace, positions 1 to 4 the Two to the Five; in the deuces family a joker becomes the Two only
//               when the Two is the last rank missing (the Two would otherwise stand where a wild already can);
//   upward      the lowest base card is a Nine or lower: positions count up from it;
//   downward    the lowest base card is a Ten or higher: positions count down from the highest base card, so Ten,
//               Queen, King with two jokers make Nine to King, not Ten to Ace.
// A joker for which no position is free keeps its place for Settle (it never happens on a straight).
#include "poker/games/tirwell/mapper/AbstractWinTypeMapper.h"

namespace Poker::Tirwell::Mapper {

class AbstractStraightMapper : public AbstractWinTypeMapper {
 public:
  using AbstractWinTypeMapper::AbstractWinTypeMapper;

  void SetInitialVars(const MapperHand& hand) override;
  void ParseStraightCards();
  void SkipDeuces();
  void IncrementStraightParser();
  // Marks, for every sorted base card from the start up to `upTo` (excluded), the first position of its rank.
  void Parse(int upTo);
  // Each joker the first free position; with cycleSuit the next joker takes the next suit block.
  void SetMagicCard(MapperHand& hand, bool cycleSuit);
  void SetMagicCard(MapperHand& hand) { SetMagicCard(hand, false); }
  bool IsAceLowStraight() const { return highRank == 12 && 12 - startRank > 4; }

 protected:
  // The rank position p stands for.
  int RankOfPosition(int p) const;

  std::array<bool, 5> ranksUsed{};
  int numberOfRanksUsed = 0;
  bool ascendent = false;
  bool aceLow = false;
  int highRankIndex = 0, highRank = 0;
  std::array<int, 5> rankSortedHand{};
  int totalPositions = 5;
  int startRankIndex = -1, startRank = 0;
  int suitIndex = 0;
  bool startRankIsWild = false;
};

}  // namespace Poker::Tirwell::Mapper
