#pragma once
// ViltaroHandGuideBehaviour: one small pay guide of the split-card game, on the background of its category's result
// colour (IndicatorColor). It shows the category's pay for the bet placed; the guide of the bonus category
// (isBonusCategory) reads "At Max Bet Only" while the bonus bet is off and its pay at the bonus stake 6 while the
// bonus is on.
#include <vector>

#include "poker/core/views/HandGuides.h"

namespace Poker::Viltaro {

class ViltaroHandGuideBehaviour : public HandGuideBehaviour {
 public:
  static constexpr const char* kAtMaxBetOnly = "At Max Bet Only";

  // ---- set in the scene
  bool isBonusCategory = false;

  // ---- overrides, in slot order
  void DoStart() override { ApplyColor(); }
  void UpdatePaytable(const std::vector<int>& bets, Paytable* paytable, const std::vector<int>& calculateBets,
                      bool useBonusPaytable) override;

  // ---- own operations
  void ApplyColor();
};

}  // namespace Poker::Viltaro
