#pragma once
// VornicWheelHand: a hand of the multiplier wheel game, the wheel-bonus hand whose every dealt or drawn card
// plays the one deal-card sound of hand 0 (the copies do not sound apart).
#include "poker/games/fendrix/FendrixHand.h"

namespace Poker::VornicWheel {

class VornicWheelHand : public Fendrix::FendrixHand {
 public:
  void playDealCardSound(int slot, bool instant, bool draw) override;
};

}  // namespace Poker::VornicWheel
