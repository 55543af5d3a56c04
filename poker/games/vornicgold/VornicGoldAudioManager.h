#pragma once
// VornicGoldAudioManager: the gold game's sound manager. Its own sources play the all-held win, the multiplier
// sounds, the hand wins (with or without a multiplier above 1), the fast draw, the ladder rise and the ladder
// coin; the bet, select-hands, menu-tab and bet-max clicks go on the base's main source. Each play puts the clip
// on its source and starts it, cutting off what that source played. The sources follow the main source's volume.
// While the all-held win plays the roll-up waits and Jam is ignored (preRollupSoundsPlaying).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::VornicGold {

class VornicGoldAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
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
  Engine::AudioClip multiplierWinClip;
  Engine::Ref<Engine::AudioSource> multiplierWinSource;
  Engine::AudioClip multiplierCoinClip;
  Engine::Ref<Engine::AudioSource> multiplierCoinSource;
  std::vector<Engine::AudioClip> betSounds;  // entry b - 1 for a bet per hand of b, 1 .. 5
  Engine::AudioClip selectHandsClip, tabClickClip, maxBetButtonClickedClip;

  // The scene's sound manager when it is the gold one; nullptr otherwise.
  static VornicGoldAudioManager* GoldInstance();

  void OnVolumeChanged() override;
  void PlayDealtWinAllHeld();
  bool preRollupSoundsPlaying() const;
  void PlayMultiplierAppears();
  void PlayMultiplierIncrease();
  // Below 2 nothing; 7, 8 the mid clip; 10 .. 12 the high one; any other value the low one.
  void PlayMultiplierSlide(int multiplier);
  void PlayWinSound(bool withMultiplier);
  void PlayFastDealSound();
  void StopFastDealSound();
  void PlayMultiplierWinSound();
  void PlayMultiplierCoinSound();
  // Below 1 nothing; 1 .. 5 its own clip; above 5 the base's bet-max clip.
  void PlayBetSound(int bet);
  void PlaySelectHandsSound();
  void PlayTabClickSound();
  void PlayMaxBetClickedSound();
};

}  // namespace Poker::VornicGold
