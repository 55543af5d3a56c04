#pragma once
// SuperGlendorHand: the engine's hand, except that a winning hand 0 drawn with all five cards held plays the
// game's all-held clip (which the count-up then waits for) instead of the dealing system's win sound.
#include "poker/core/dealing/Hand.h"

namespace Poker::SuperGlendor {

class SuperGlendorHand : public Hand {
 public:
  void PlayAllHeldWinSound(HandResultType result) override;
};

}  // namespace Poker::SuperGlendor
