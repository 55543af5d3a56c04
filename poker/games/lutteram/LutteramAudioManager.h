#pragma once
// LutteramAudioManager: the dice game's sound manager. On top of the engine's sounds it plays the dice, the
// multiplier, the fire of the bonus bet and the bonus music on the second source, and on the main source the
// voices that count hands and bets, a losing sound, a dealt-winner jingle and its own win clip per pay category
// (one table for the deuces games, one for all others). Every clip plays once over what its source plays; a clip
// the scene leaves empty, or a voice or category beyond the tables, plays nothing. The play operations are static
// and do nothing in a scene whose sound manager is another.
//
// Volume: level 0, 1, 2, 3 give the main source 0, 0.3, 0.6 and 1 (any other level 0.4), the second source three
// quarters of that; VolumeChanged carries the main volume.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Lutteram {

class LutteramAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  static constexpr float kSecondSourceShare = 0.75f;

  // ---- set in the scene
  Engine::AudioClip FireStartSound;
  Engine::AudioClip DiceRollSound;
  Engine::AudioClip MultiplierAwardSound;
  Engine::AudioClip MultiplierAppearSound;  // never played
  Engine::AudioClip FireSideSound;
  Engine::AudioClip BonusMusic;
  Engine::AudioClip LutteramMan;
  std::vector<Engine::AudioClip> SelectHandSound;  // index hands - 1
  std::vector<Engine::AudioClip> BetPerHandSound;  // index bet - 1
  Engine::AudioClip looseSound;
  Engine::AudioClip clip1, clip2, clip3, clip4, clip5, clip6, clip7, clip8, clip9, clip10, clip11, clip12, clip13,
      clip14;
  Engine::AudioClip dealtWinnerSound;

  // The scene's sound manager when it is this game's; nullptr otherwise.
  static LutteramAudioManager* Instance();

  // Plays the dealt-winner clip and answers its length (0 without the game's manager).
  static float PlayDealtWinnerSound();
  static void PlayBetMaxFireSound();
  static void PlayDiceRollSound();
  static void PlayMultiplierAwardSound();
  static void PlayMultiplierAppearSound();
  static void PlayFireStartSound();
  static void PlayFireSideSound();
  static void PlayBonusMusic();
  // Everything on the second source: the music and any dice or fire sound still sounding.
  static void StopBonusMusic();
  static void PlayLutteramMan();
  static void PlayBetPerHandSound(int bet);
  static void PlaySelectHandSound(int hands);
  static void PlayLooseSound();
  static void PlayWinSoundFromResult(HandResultType result);

  // The main volume of a level.
  static float LutteramVolumeOf(int level);
  void SetActualVolume(int level) override;

 private:
  static void OnSecond(const Engine::AudioClip& clip);
  static void OnMain(const Engine::AudioClip& clip);
  static void PlayCounted(const std::vector<Engine::AudioClip>& voices, int n);
  const Engine::AudioClip* WinClip(HandResultType result, bool deucesGame) const;
};

}  // namespace Poker::Lutteram
