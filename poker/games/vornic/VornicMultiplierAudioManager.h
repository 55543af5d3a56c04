#pragma once
// VornicMultiplierAudioManager: the sounds the Vornic multiplier games (gold, Melquade) share. Own sources play the
// all-held win, the multiplier sounds, the hand wins (with or without a multiplier above 1), the fast draw, the
// multiplier win and the multiplier coin; the select-hands, menu-tab and bet-max clicks go on the base's main
// source. Each play puts the clip on its source and starts it, cutting off what that source played. The sources
// follow the main source's volume. While the all-held win plays the roll-up waits and Jam is ignored
// (preRollupSoundsPlaying). Each game plays its bet sounds its own way.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::Vornic {

class VornicMultiplierAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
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
  std::vector<Engine::AudioClip> betSounds;  // entry b - 1 for a bet of b, 1 .. 5
  Engine::AudioClip selectHandsClip, tabClickClip, maxBetButtonClickedClip;

  // Every shared clip from `clip` by its name ("dealt_win_all_held", "multi_appears", ..., `multiplierWinName`,
  // `multiplierCoinName`, "bet_1" .. "bet_<betSoundCount>", "select_hands", "tab_click", "max_bet_clicked") and
  // every own source from `source` by its name, in that order.
  void UseSounds(const std::function<Engine::AudioClip(const std::string&)>& clip,
                 const std::function<Engine::Ref<Engine::AudioSource>(const char*)>& source,
                 const std::string& multiplierWinName, const std::string& multiplierCoinName, int betSoundCount);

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
  void PlaySelectHandsSound();
  void PlayTabClickSound();
  void PlayMaxBetClickedSound();

 protected:
  // Puts the clip on the source and starts it; nothing without a source.
  static void PlayOn(const Engine::Ref<Engine::AudioSource>& ref, const Engine::AudioClip& clip);
};

}  // namespace Poker::Vornic
