#pragma once
// Combo25Hand: a hand of the twenty-five-hand games. The plain game sounds as any hand; the multiplier game sounds
// every dealt and drawn card, and in turbo only the turbo-deal clip on the fifth dealt card.
#include "poker/core/dealing/Hand.h"

namespace Games::Poker::Tessaly {

class Combo25Hand : public ::Poker::Hand {
 public:
  bool isHalvory = false;  // set in the scene: the multiplier game

  void playDealCardSound(int slot, bool instant, bool draw) override;
};

}  // namespace Games::Poker::Tessaly
