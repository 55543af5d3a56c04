#pragma once
// SuperGlendorJackpotsDealingSystem: the bonus-coin draw, which the player may hurry with a second Draw press
// (0.01 s a card, the fast-draw sound instead of the card sounds, stopped with the last card); a held slot moves on
// 0.1 s past the time per card. An instant finish waits for the all-held clip before it collects. Every dealt
// win plays its category clip, and the totals wait while a wheel spin is still owed.
#include "engine/core/Routine.h"
#include "poker/games/superglendor/SuperGlendorDealingSystem.h"

namespace Poker::SuperGlendorJackpots {

class SuperGlendorJackpotsDealingSystem : public SuperGlendor::SuperGlendorDealingSystem {
 public:
  static constexpr float kHurriedSecondsPerCard = 0.01f;
  static constexpr float kJackpotHeldSlotSeconds = 0.1f;

  bool waitingForAllHeldSound = false;

  static SuperGlendorJackpotsDealingSystem* Get();

  bool ShouldDraw(int hand, int slot) override;
  float GetTimePerCard() override;
  void SetStateCollectWinnings() override;
  void FinishDrawingInstantly() override;
  void PlayDealWinSound(int hand, HandResultType result) override;

  bool IsJammingDraw() const;

 protected:
  bool HoldsDraw() override { return waitingForAllHeldSound; }
  float HeldSlotSeconds() const override { return kJackpotHeldSlotSeconds; }
  bool SpinsPending() const override;
  void DrawFinishedInstantly() override;

 private:
  Engine::Routine CollectAfterAllHeldSound();
};

}  // namespace Poker::SuperGlendorJackpots
