#pragma once
// WinClipDealingSystem: the card-feature games' dealing system base (the six-card and the split-card game). The
// deal and the draw are the engine's, with these changes:
// - the draw waits while the sound manager's win source plays (WinClipAudioManager), so each hand's win clip ends
//   before the next hand draws;
// - a draw finished at once on a complete held winner of hand 0 waits for the dealt-winner clip less 1 s;
// - a winning round pauses 0.3 s (the Pause state) before CollectWinnings, and with collectWaitsForWinClip also
//   until the win clip has ended; a round whose last hand has no result collects at once;
// - the roll-up order goes to the play screen, which starts the count-up sound; a dealt royal is paid outright.
#include "engine/core/Routine.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Pollandy {

class WinClipAudioManager;

class WinClipDealingSystem : public DealingSystem {
 public:
  static constexpr float kCollectPauseSeconds = 0.3f;

  // ---- set in the scene
  bool collectWaitsForWinClip = false;

  // ---- state
  WinClipAudioManager* audioManager = nullptr;  // the scene's sound manager when it is one of these

  void OnStart() override;
  void SetStateCollectWinnings() override;
  void PlayWinSound(int hand, HandResultType result) override;
  void PlayDealWinSound(int hand, HandResultType result) override;
  void TotalWinnings(float ignored) override;

  virtual void CompleteFinishDrawingInstantly();

 protected:
  bool HoldsDraw() override;
  void DrawFinishedInstantly() override;
  // Whether the running draw waits for the win clip (the six-card game's jammed draw does not).
  virtual bool DrawWaitsForWinClip() const { return true; }
  // Whether a complete held winner drawn at once plays the dealt-winner clip first.
  virtual bool PlaysDealtWinnerClip() const { return true; }

 private:
  Engine::Routine CoSetStateCollectWinnings();
  Engine::Routine CompleteAfter(float seconds);
};

}  // namespace Poker::Pollandy
