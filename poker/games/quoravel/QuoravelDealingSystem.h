#pragma once
// QuoravelDealingSystem: the streak-box game's dealing system; its per-hand win sound is the game's hand-category
// clip (nothing for a hand that pays nothing) in place of the engine's.
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Quoravel {

class QuoravelDealingSystem : public DealingSystem {
 public:
  void PlayWinSound(int hand, HandResultType result) override;
};

}  // namespace Poker::Quoravel
