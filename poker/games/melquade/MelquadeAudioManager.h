#pragma once
// MelquadeAudioManager: the multiplier-offer game's sounds. The game itself plays the bet sound on every bet
// change, the box's sounds, the award and the stop of the two main sources; the rest are for the scene's controls
// and displays. Nothing waits for a sound.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::Melquade {

class MelquadeAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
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
  std::vector<Engine::AudioClip> betSounds;  // bets 1 .. 5 (entry bet - 1), at least five
  Engine::AudioClip selectHandsClip, tabClickClip, maxBetButtonClickedClip;
  std::vector<Engine::AudioClip> bonusBoxSounds;  // off, on
  Engine::AudioClip bonusWon;

  static MelquadeAudioManager* Instance();

  // Below 2 the select-hands click, 2 to 5 the bet's own clip, above 5 the bet-max pair on both sources.
  void PlayBetSound(int bet);
  void PlayBonusBoxSound(bool on);
  void PlayBonusWonSound();
  void StopAllSounds();
  void PlayDealtWinAllHeld();
  void PlayMultiplierAppears();
  void PlayMultiplierIncrease();
  // Nothing below 2; the mid clip for 7 and 8, the high one for 10 to 12, the low one otherwise.
  void PlayMultiplierSlide(int multiplier);
  void PlayWinSound(bool withMultiplier);
  void PlayFastDealSound();
  void StopFastDealSound();
  bool preRollupSoundsPlaying();
  void PlayMultiplierWinSound();
  void PlayMultiplierCoinSound();
  void PlaySelectHandsSound();
  void PlayTabClickSound();
  void PlayMaxBetClickedSound();

  void OnVolumeChanged() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Melquade
