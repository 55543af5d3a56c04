#pragma once
// OmbriskDealingSystem: the colour game's deal and draw. Its sequence is the engine's with one rule added: nothing
// moves on while the sound manager's win source plays. A dealt winner's clip holds the next card and the end of
// the deal, a hand's win clip in the draw holds the first card of the next hand, and the roll-up of the round
// starts only once the last win clip has ended (polled every 0.1 s). Time goes on adding up meanwhile, so the
// next card follows as soon as the clip ends. Unlike the engine's, the deal and the draw go on while the game is
// paused.
//
// It also sounds the game's own win and lose clips, stops the guides flashing when a deal or a draw begins, and
// starts the bonus guides flashing when the deal ends.
#include "engine/core/Routine.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Ombrisk {

class OmbriskAudioManager;

class OmbriskDealingSystem : public DealingSystem {
 public:
  static constexpr float kWinSourcePoll = 0.1f;

  static OmbriskDealingSystem* GetInstance();
  // The ordinary and the bonus guides stop flashing and forget their marks.
  static void StopPaycatsFlashing();
  static bool ResultIsOmbrisk(HandResultType result);

  void BeginDealing() override;
  void BeginDrawing() override;
  void UpdateDeal() override;
  // A dealt hand's evaluation sounds its win clip; the deal moves on (or ends) only at a later step, once the clip
  // has ended.
  void Deal_HandIsBeatable(bool value) override;
  void Deal_HandIsUnbeatable(bool value) override;
  void UpdateDraw() override;
  void FinishDealingInstantly() override;
  void FinishDealing() override;
  void OnStart() override;
  void PlayWinSound(int hand, HandResultType result) override;
  void PlayDealWinSound(int hand, HandResultType result) override;
  void TotalWinnings(float ignored) override;

  Engine::Routine WaitForAudioManagerAndRollup();

 private:
  bool WinSourcePlaying() const;
  OmbriskAudioManager* audioManager = nullptr;
  bool dealtHandEvaluated_ = false;  // the step after the evaluation waits for the win source
};

}  // namespace Poker::Ombrisk
