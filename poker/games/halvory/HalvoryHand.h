#pragma once
// HalvoryHand: a hand of the pay-multiplier games. In turbo the deal makes one sound, the turbo-deal clip on the
// fifth dealt card of a hand; the draw and the other cards are silent. Without turbo it sounds like any hand.
#include "poker/core/dealing/Hand.h"

namespace Games::Poker::Halvory {

class HalvoryHand : public ::Poker::Hand {
 public:
  void playDealCardSound(int slot, bool instant, bool draw) override;
};

}  // namespace Games::Poker::Halvory
