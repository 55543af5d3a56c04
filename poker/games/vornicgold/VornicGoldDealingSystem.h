#pragma once
// VornicGoldDealingSystem: the gold game's dealer. A deal clears every hand's multiplier, win and result and stops
// the full-bet prompt; the draw steps on while the main screen is paused and, once the player has pressed Draw
// again, takes half the fastest time per card; the roll-up waits until the all-held win clip has ended (checked
// every 0.1 s); a dealt royal flush pays every bet hand at once with no ladder multiplier on hand 0. Win sounds:
// the gold win clip, with or without a multiplier, for every winning bet hand.
#include "engine/core/Routine.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::VornicGold {

class VornicGoldDealingSystem : public DealingSystem {
 public:
  static constexpr float kPollSeconds = 0.1f;

  void BeginDealing() override;
  float GetTimePerCard() override;
  void UpdateDraw() override { StepDraw(); }
  void FinishDrawing() override;
  void PlayWinSound(int hand, HandResultType result) override;
  void RoyalFlushDealt(HandResultType result) override;
  void TotalWinnings(float ignored) override;

  bool audioManagerIsPlaying() const;
  Engine::Routine WaitForAudioFinishAndRollup();

 private:
  bool waiting_ = false;
};

}  // namespace Poker::VornicGold
