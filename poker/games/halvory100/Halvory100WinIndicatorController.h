#pragma once
// Halvory100WinIndicatorController: the hundred-hand multiplier game's win list, built from the active paytable:
// one hand-0 indicator and one list line per pay category, in paytable order, each in its category's colour (a
// long category name takes the big line). The amounts include the hand's multiplier. Lines stack down a page by
// their own heights, three to a page; with four or more open lines the pages alternate every two seconds once
// results stop arriving.
//
// A result outside the active paytable's standard list opens nothing.
#include <map>
#include <string>

#include "engine/core/Color.h"
#include "poker/games/morvane/Morvane_PaytableWinIndicatorController.h"

namespace Games::Poker::MorvaneHalvory {

class Halvory100WinIndicatorController : public Games::Poker::Morvane::Morvane_PaytableWinIndicatorController {
 public:
  static constexpr int kLinesPerPage = 3;

  static const std::map<::Poker::HandResultType, std::string>& WinColorMap();
  // The category's colour; opaque white (and an error logged) for one without a colour.
  static Engine::Color GetWinColor(::Poker::HandResultType result);

 protected:
  Engine::Color CategoryColour(::Poker::HandResultType result) const override { return GetWinColor(result); }
};

}  // namespace Games::Poker::MorvaneHalvory
