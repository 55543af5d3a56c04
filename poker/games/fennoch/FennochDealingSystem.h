#pragma once
// FennochDealingSystem: the animal-bank game's dealing system: the engine's deal and draw, except that the deal goes
// on while the game is paused, and the draw's win sounds: only the bet hands but the last sound (with one bet hand
// none does), a losing hand plays the game's lose-on-draw sound, and the evaluation-specific sounds are never used.
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Fennoch {

class FennochDealingSystem : public DealingSystem {
 public:
  void UpdateDeal() override;
  void PlayWinSound(int iHandIndex, HandResultType Result) override;
};

}  // namespace Poker::Fennoch
