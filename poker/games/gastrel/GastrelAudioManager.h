#pragma once
// GastrelAudioManager: the peek game's sound manager: one sound for the deal of a peek round, a bet sound per bet
// level, a lose sound, and a win clip per pay category from one of two tables (the deuces games' or the
// others'), chosen by the game type of the active paytable. Every clip plays once on the main source; a missing
// clip, a category without one or a bet outside the sounds plays nothing.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Gastrel {

class GastrelAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  static constexpr int kWinClips = 14;

  // ---- set in the scene
  Engine::AudioClip DealPeekActiveClip;
  Engine::AudioClip looseClip;
  std::array<Engine::AudioClip, kWinClips> winClips;  // clip1 .. clip14
  std::vector<Engine::AudioClip> betSounds;           // entry n - 1 for a bet of n credits

  // The scene's sound manager when it is a Gastrel one; nullptr otherwise.
  static GastrelAudioManager* GastrelInstance();

  static void PlayDealPeekActiveSound();
  static void PlayBetSound(int bet);
  static void PlayLooseSound();
  static void PlayWinSoundFromResult(HandResultType result);
  // The clip number (1 .. 14) of a category in the standard or the deuces table; 0 for none.
  static int WinClipNumber(HandResultType result, bool deuces);

 protected:
  static void PlayOnce(const Engine::AudioClip& clip);
};

}  // namespace Poker::Gastrel
