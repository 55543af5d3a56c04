#pragma once
// PellisarDealingSystem: the aces-multiplier game's dealing system. The deal starts as the engine's does and then
// has hand 0 pre-check the cards it is about to get (PellisarHand), so a natural royal at the full bet is known
// before it is dealt. The end of the deal copies hand 0 as the engine does but leaves the Draw button to the
// multiplier manager, which enables it when the multiplier (if any) has been revealed. Win sounds of the draw come
// from the game's own table by result.
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Pellisar {

class PellisarDealingSystem : public DealingSystem {
 public:
  void BeginDealing() override;
  void FinishDealing() override;
  // For each bet hand but the last: the result's clip with count-up win sounds on, the lose clip with them off.
  void PlayWinSound(int hand, HandResultType result) override;
};

}  // namespace Poker::Pellisar
