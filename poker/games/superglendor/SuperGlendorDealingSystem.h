#pragma once
// SuperGlendorDealingSystem: the draw and the totals of the bonus-coin game.
//   The draw keeps going while the game is paused (a see-pays look never stalls a draw half shown), a held slot
//   moves on 0.02 s past the time per card, and the pace is the round's time per card.
//   Win sounds: a drawn hand that is bet plays its category clip (SuperGlendorAudioManager); unbet hands are silent.
//   Totals: held back while the round still owes a spin (SpinsPending, the jackpot game's), and while the
//   all-held clip plays (checked every 0.1 s); then the engine's count-up of the hands' and the game's winnings.
#include "engine/core/Routine.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::SuperGlendor {

class SuperGlendorDealingSystem : public DealingSystem {
 public:
  static constexpr float kHeldSlotSeconds = 0.02f;
  static constexpr float kAllHeldCheckSeconds = 0.1f;

  void PlayWinSound(int hand, HandResultType result) override;
  void TotalWinnings(float ignored) override;

  Engine::Routine WaitForAllHeldSoundAndRollup();

 protected:
  bool HoldsDraw() override { return false; }
  float HeldSlotSeconds() const override { return kHeldSlotSeconds; }
  // The round owes wheel spins that must be made before it totals (none in this game).
  virtual bool SpinsPending() const { return false; }
  static bool AllHeldSoundPlaying();
};

}  // namespace Poker::SuperGlendor
