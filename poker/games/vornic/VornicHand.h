#pragma once
// VornicHand: a hand of the next-hand multiplier game. A quick draw (the fastest game speed) sounds once, with the
// fast-deal clip on hand 0's fifth card, instead of a click for every drawn card; the deal always clicks.
#include "poker/core/dealing/Hand.h"

namespace Poker::Vornic {

class VornicHand : public Hand {
 public:
  void playDealCardSound(int slot, bool instant, bool draw) override;
};

}  // namespace Poker::Vornic
