#pragma once
// ComboHalvory25WinIndicatorController: the twenty-five-hand win list: one column of pages right of hand 0 (at
// most three lines to a page, fewer where tall lines fill its room), no indicator for hand 0 alone, and each
// line's amount multiplied by the multiplier of the hand that opened it. Pages turn two seconds after the last
// result while the lines take more than one page.
#include "poker/games/morvane/Morvane_WinIndicatorController.h"

namespace Games::Poker::Tessaly {

class ComboHalvory25WinIndicatorController : public Morvane::Morvane_WinIndicatorController {
 public:
  // The column's top and room (the built rows stood 47 apart from -93).
  static constexpr float kColumnTop = -77.5f, kColumnRoom = 125;

  ComboHalvory25WinIndicatorController() {
    columnTop = kColumnTop;
    columnRoom = kColumnRoom;
  }
  float doubleXPos = 420;  // set in the scene

  void DealEvaluationReceived(::Poker::HandResultType result) override { (void)result; }
  void EvaluationReceived(::Poker::HandResultType result) override;
  void CreateWinIndicator(::Poker::HandResultType result, int winnings) override;
  void SetPage(int page) override;

 protected:
  void Update() override;
};

}  // namespace Games::Poker::Tessaly
