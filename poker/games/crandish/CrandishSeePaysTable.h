#pragma once
// CrandishSeePaysTable: the scrolling pays window of the best-of-three-hands game. It opens at hand 0's bet with
// its bonus, capped at 6 (the bonus column, "Bet 5 + 5"): at 5 the front columns show coins 1 to 4 with the mark
// on the fourth, at 6 they show coins 2 to 5 with the mark on the bonus column and Bet Up hidden.
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Crandish {

class CrandishSeePaysTable : public ScrollingSeePaysTable {
 public:
  static constexpr int kBonusStake = 6;

  void ShowBet() override;
  void Open(float ignored) override;
};

}  // namespace Poker::Crandish
