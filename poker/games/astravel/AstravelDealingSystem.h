#pragma once
// AstravelDealingSystem: a dealt royal flush under the travelling multipliers. The token drawn for that deal is
// placed before the royal is paid (the wait for the draw is skipped on this path, so there is still one draw per
// deal), every bet hand is paid its royal times its own multiplier, once, and the roll-up waits for the all-held
// dealt-win sound to end.
#include "engine/core/Routine.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Astravel {

class AstravelAudio;

class AstravelDealingSystem : public DealingSystem {
 public:
  AstravelAudio* Audio() const;

  void HandIsUnbeatable(bool bDeleteListeners) override;
  void RoyalFlushDealt(HandResultType result) override;
  void TotalWinnings(float ignored) override;

 private:
  Engine::Routine TotalWinningsAfterDealtWin();
  bool DealtWinPlaying() const;
};

}  // namespace Poker::Astravel
