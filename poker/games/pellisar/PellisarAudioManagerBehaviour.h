#pragma once
// PellisarAudioManagerBehaviour: the aces-multiplier game's sound manager. It overrides nothing of the shared
// manager; it adds the game's clip tables and static plays, each a one-shot on the shared manager's main source
// (which the scene's PellisarAudioManagerBehaviour is), and nothing when the scene has another manager, the index
// is outside its table or the clip is empty.
//
// Numbering the round relies on: appear sound m - 1 for a multiplier m of 2..5 and appear sound 1 for a ramp;
// increase sounds 0, 1, 2, ... one per ramp step; low-bet sound i for Bet One's coin on hand i; high-bet sound 5 at
// every automatic deal.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Pellisar {

class PellisarAudioManagerBehaviour : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::AudioClip> MultiplierIncrease, AppearSounds, LowBetSounds, HighBetSounds;
  // clip1 .. clip14: the win sounds by pay category (PlayWinSoundFromResult); clips[0] is clip1.
  std::array<Engine::AudioClip, 14> clips;
  Engine::AudioClip looseClip, MultiplierMoveSound, MultiplierLandSound, drawMaxSpeedSound;

  // The scene's shared manager when it is this kind; nullptr otherwise.
  static PellisarAudioManagerBehaviour* Get();

  static void PlayMultiplierIncrease(int i);
  static void PlayMultiplierAppearSound(int i);
  static void PlayLowBetSound(int i);
  static void PlayHighBetSound(int i);
  static void PlayMultiplierMovesSound();
  static void PlayMultiplierLandsSound();
  static void PlayLooseSound();
  static void PlayDrawMaxSpeedSound();
  // The clip of a result by the active paytable's game type (deuces games have their own column).
  static void PlayWinSoundFromResult(HandResultType result);
  // Which of clip1 .. clip14 a result plays (1-based; 0 for none).
  static int WinClipNumber(HandResultType result, bool deuces);

 private:
  static void PlayFrom(const std::vector<Engine::AudioClip>& table, int i);
  void Play(const Engine::AudioClip& clip) { OneShot(clip); }
};

}  // namespace Poker::Pellisar
