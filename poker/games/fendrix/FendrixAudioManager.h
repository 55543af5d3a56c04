#pragma once
// FendrixAudioManager: the wheel-bonus game's sound manager: the wait sound looped on the main source while a won
// spin waits for the player (the wheel stops it as its rotation starts), the dealt-win sound of a winning dealt
// hand held whole on a source of its own (the play screen waits for it before the draw), and the deal-card sound
// for every hand at every speed.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::Fendrix {

class FendrixAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  static constexpr float kWaitCheckSeconds = 0.2f;

  // ---- set in the scene
  Engine::AudioClip dealtWinAllHeld;
  Engine::Ref<Engine::AudioSource> dealtWinSource;  // optional

  // ---- state
  bool bSpinWait = false;
  Engine::AudioClip spinWaitClip;
  float startTimer = 0;

  // The manager set when it was made (any kind of this class).
  static FendrixAudioManager* audInstance();
  // The scene's shared sound manager when it is this kind (or a subclass); nullptr otherwise.
  static FendrixAudioManager* Instance();

  void OnVolumeChanged() override;
  void PlayDealCardSoundOverride(int hand) override;

  // ---- own virtual operation
  virtual void PlaySpinWaitLooping(const Engine::AudioClip& clip);

  void stopPlayingSpinWaitSound();
  void PlayDealtWin();
  bool IsDealtWinPlaying() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine SpinWait();
  Engine::RoutineHandle spinWait_;
};

}  // namespace Poker::Fendrix
