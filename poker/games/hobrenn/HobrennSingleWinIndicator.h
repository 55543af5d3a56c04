#pragma once
// HobrennSingleWinIndicator: hand 0's result beside the rack game's win panel: the result's name and the pay of
// one hand; the long name of a four with an ace kicker is shown smaller. The many-hand games' indicator, which
// also logs the result it shows.
#include "poker/games/morvane/Morvane_SingleWinIndicator.h"

namespace Poker::Hobrenn {

class HobrennSingleWinIndicator : public Games::Poker::Morvane::Morvane_SingleWinIndicator {
 public:
  void Show(HandResultType result, int amount) override;
};

}  // namespace Poker::Hobrenn
