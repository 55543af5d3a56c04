#pragma once
// VornicBonusStreakDealingSystem: the bonus-streak game's dealer. Its draw goes on while the main screen is
// paused and runs at half the fastest time per card once the player pressed Draw again; a paying bet hand plays
// the win clip with or without a multiplier (a losing one plays nothing); the round's roll-up waits for the
// all-held win clip, polled every 0.1 s, and at most for the clip's length and a small margin (a source left
// looping would otherwise hold the round for ever).
#include "engine/core/Routine.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::VornicBonusStreak {

class VornicBonusStreakDealingSystem : public DealingSystem {
 public:
  static constexpr float kPollSeconds = 0.1f;
  static constexpr float kClipMarginSeconds = 0.25f;

  float GetTimePerCard() override;
  void UpdateDraw() override;
  void FinishDrawing() override;
  void PlayWinSound(int iHandIndex, HandResultType Result) override;
  void TotalWinnings(float ignored) override;

 private:
  bool audioManagerIsPlaying() const;
  Engine::Routine WaitForAudioFinishAndRollup();
  bool waiting_ = false;      // the wait for the all-held clip runs
  bool waitedClip_ = false;   // it has ended: the next total rolls up whatever the source says
};

}  // namespace Poker::VornicBonusStreak
