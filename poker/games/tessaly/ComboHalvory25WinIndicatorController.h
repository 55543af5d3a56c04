#pragma once
// ComboHalvory25WinIndicatorController: the twenty-five-hand win list: one column of pages of three lines right
// of hand 0, no indicator for hand 0 alone, and each line's amount multiplied by the multiplier of the hand that
// opened it. Pages turn two seconds after the last result while four or more lines are open.
#include "poker/games/morvane/Morvane_WinIndicatorController.h"

namespace Games::Poker::Tessaly {

class ComboHalvory25WinIndicatorController : public Morvane::Morvane_WinIndicatorController {
 public:
  static constexpr float kRowY[3] = {-93, -140, -187};

  float doubleXPos = 420;  // set in the scene

  void DealEvaluationReceived(::Poker::HandResultType result) override { (void)result; }
  void EvaluationReceived(::Poker::HandResultType result) override;
  void CreateWinIndicator(::Poker::HandResultType result, int winnings) override;
  void SetPage(int page) override;

 protected:
  void Update() override;
};

}  // namespace Games::Poker::Tessaly
