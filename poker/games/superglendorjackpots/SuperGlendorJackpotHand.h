#pragma once
// SuperGlendorJackpotHand: the bonus-coin hand, silent while the draw is hurried (the fast-draw sound plays
// instead); at turbo speed only hand 0's fifth card clicks, as in the engine.
#include "poker/games/superglendor/SuperGlendorHand.h"

namespace Poker::SuperGlendorJackpots {

class SuperGlendorJackpotHand : public SuperGlendor::SuperGlendorHand {
 public:
  void playDealCardSound(int slot, bool instant, bool draw) override;
};

}  // namespace Poker::SuperGlendorJackpots
