#pragma once
// The hundred-hand wheel game's two win-list indicators: hand 0's result (MorvaneWheelSingleWinIndicator) and a
// list line (MorvaneWheelDoubleWinIndicator). They show what the many-hand ones show: the category's name (the
// long name of a four with an ace kicker smaller), the pay, and on a line the number of hands.
#include "poker/games/morvane/Morvane_DoubleWinIndicator.h"
#include "poker/games/morvane/Morvane_SingleWinIndicator.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelSingleWinIndicator : public Games::Poker::Morvane::Morvane_SingleWinIndicator {};
class MorvaneWheelDoubleWinIndicator : public Games::Poker::Morvane::Morvane_DoubleWinIndicator {};

}  // namespace Games::Poker::MorvaneWheel
