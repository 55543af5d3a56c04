#pragma once
// Morvane_Hand: a hand of the many-hand games: the deal sounds as any hand's does, the draw is silent (a hundred
// hands drawing would be one long rattle).
#include "poker/core/dealing/Hand.h"

namespace Games::Poker::Morvane {

class Morvane_Hand : public ::Poker::Hand {
 public:
  void playDealCardSound(int slot, bool instant, bool draw) override {
    if (!draw) Hand::playDealCardSound(slot, instant, draw);
  }
};

}  // namespace Games::Poker::Morvane
