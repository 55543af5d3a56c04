#pragma once
// VornicDealingSystem: the next-hand multiplier game's dealer; it plays the game's own win and lose clips for the
// drawn hands (the last bet hand stays silent here).
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Vornic {

class VornicDealingSystem : public DealingSystem {
 public:
  // Below the last bet hand: the result's clip when the dealer counts win sounds, else the lose clip.
  void PlayWinSound(int hand, HandResultType result) override;
};

}  // namespace Poker::Vornic
