#pragma once
// VornicBonusStreakAudioManager: the bonus-streak game's sound manager. Besides the shared sounds (on the base's
// sources) it plays the game's own on four sources of its own: the all-held win clip, the streak sounds (a new
// streak, a raised one, the slide at each deal by the largest current multiplier), the per-hand win clips (with
// or without a multiplier) and the fast-draw clip. A clip started on a shared source cuts off what it played.
// The four sources follow the player's volume. While the all-held win clip plays the round's roll-up waits and
// Jam is ignored (preRollupSoundsPlaying).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::VornicBonusStreak {

class VornicBonusStreakAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::AudioClip dealtWinAllHeldClip;
  Engine::Ref<Engine::AudioSource> dealtWinAllHeldSource;
  Engine::AudioClip multiAppearsClip, multiIncreaseClip, multiSlideLow, multiSlideMid, multiSlideHigh;
  Engine::Ref<Engine::AudioSource> multiSource;
  Engine::AudioClip winClipNoMulti, winClipWithMulti;
  Engine::Ref<Engine::AudioSource> winSource;
  Engine::AudioClip fastDealClip;
  Engine::Ref<Engine::AudioSource> fastDealSource;

  // The scene's sound manager when it is this game's; nullptr otherwise.
  static VornicBonusStreakAudioManager* StreakInstance();

  void OnVolumeChanged() override;
  void PlayDealtWinAllHeld();
  void PlayMultiplierAppears();
  void PlayMultiplierIncrease();
  // Nothing at 1 or less; 7, 8 the mid clip; 10..12 the high one; any other value above 1 the low one.
  void PlayMultiplierSlide(int multi);
  void PlayWinSound(bool hasMulti);
  void PlayFastDealSound();
  void StopFastDealSound();
  bool preRollupSoundsPlaying() const;
  // The all-held clip's length: how long the roll-up waits for it at most.
  float AllHeldClipSeconds() const;

 private:
  static void PlayOn(const Engine::Ref<Engine::AudioSource>& source, const Engine::AudioClip& clip);
};

}  // namespace Poker::VornicBonusStreak
