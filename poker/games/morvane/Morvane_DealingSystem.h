#pragma once
// Morvane_DealingSystem: the many-hand games' dealer. Only its win sound differs: each played hand but the last
// sounds its category's clip as it is paid (the lose clip for a losing hand, or for every hand when
// bCountUpWinSounds is off), and the last played hand stays silent so the roll-up's sound follows cleanly.
#include "poker/core/dealing/DealingSystem.h"

namespace Games::Poker::Morvane {

class Morvane_DealingSystem : public ::Poker::DealingSystem {
 public:
  void PlayWinSound(int hand, ::Poker::HandResultType result) override { PlayManyHandWinSound(*this, hand, result); }

  // The rule above for any dealer of a many-hand game.
  static void PlayManyHandWinSound(::Poker::DealingSystem& dealer, int hand, ::Poker::HandResultType result);
};

}  // namespace Games::Poker::Morvane
