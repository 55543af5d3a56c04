#pragma once
// TramedoDealingSystem: the draw halts while a bonus hand shows its picks. The per-frame draw step does nothing
// while drawingPaused; a request for the collect-winnings state made during the halt is kept and carried out when
// the halt ends, so the count-up never starts under a pick indicator that is still appearing.
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Tramedo {

class TramedoDealingSystem : public DealingSystem {
 public:
  bool drawingPaused = false;
  bool collectWinningsOnUnpause = false;

  static TramedoDealingSystem* Get();

  void SetStateCollectWinnings() override;
  void UpdateDraw() override;
  // Every hand's dealt win plays the shared deal-win sound.
  void PlayDealWinSound(int hand, HandResultType result) override;

  void SetDrawingPaused(bool paused);
  bool GetDrawingPaused() const { return drawingPaused; }
};

}  // namespace Poker::Tramedo
