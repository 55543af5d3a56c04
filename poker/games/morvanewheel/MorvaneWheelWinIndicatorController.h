#pragma once
// MorvaneWheelWinIndicatorController: the hundred-hand wheel game's win list: the paytable-built many-hand list
// in the game's 28 win colours, a page laid out in two columns: a page's lines stack down the left column (x 0)
// up to half the page's count or the column's room, the rest down the right one (x RightColumnX, 615 as built:
// beside hand 0's other side), each below the previous line of its column by that line's height and the padding.
// A page holds MaxSideCatsPerPage lines; a line with no room left on a page opens the next, and with more than
// one page the pages turn every 2 seconds after the last new category.
#include <map>
#include <string>

#include "engine/core/Color.h"
#include "poker/games/morvane/Morvane_PaytableWinIndicatorController.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelWinIndicatorController : public Games::Poker::Morvane::Morvane_PaytableWinIndicatorController {
 public:
  static constexpr float kRightColumnX = 615;

  // ---- set in the scene
  float RightColumnX = kRightColumnX;

  // The right column moved to `x`, the lines already open in it with it (the table went into the frame or out).
  void SetRightColumnX(float x);

  static const std::map<::Poker::HandResultType, std::string>& WinColorMap();
  // The category's colour; opaque white (and an error logged) for one without a colour.
  static Engine::Color GetWinColor(::Poker::HandResultType result);

 protected:
  int Columns() const override { return 2; }
  float ColumnX(int column) const override { return column > 0 ? RightColumnX : 0.0f; }
  Engine::Color CategoryColour(::Poker::HandResultType result) const override { return GetWinColor(result); }
};

}  // namespace Games::Poker::MorvaneWheel
