#pragma once
// MorvaneWheelHand: a hand of the hundred-hand wheel game. The deal sounds as any hand's does; of the draw only hand
// 0's fifth card sounds, with the fast-deal clip, so a hundred hands drawing make one short rattle.
#include "poker/core/dealing/Hand.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelHand : public ::Poker::Hand {
 public:
  void playDealCardSound(int slot, bool instant, bool draw) override;
};

}  // namespace Games::Poker::MorvaneWheel
