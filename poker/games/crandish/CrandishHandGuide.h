#pragma once
// CrandishHandGuide: one pay guide of the best-of-three-hands game: its category's standard pay at hand 0's bet
// with the bonus, capped at 6 (where the pay rule gives the maximum-bet column). The bets passed in are not read.
#include "poker/core/views/HandGuides.h"

namespace Poker::Crandish {

class CrandishHandGuide : public NoSplitHandGuideBehaviour {
 public:
  void UpdatePaytable(const std::vector<int>& bets, Paytable* paytable, const std::vector<int>& calculateBets,
                      bool useBonusPaytable) override;
};

}  // namespace Poker::Crandish
