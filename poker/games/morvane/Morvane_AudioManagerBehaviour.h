#pragma once
// Morvane_AudioManagerBehaviour: the many-hand games' sound manager: fourteen win clips chosen by pay category
// (deuces games and the rest have their own lists), the lose clip, the fast-deal clip and the bet and hands clips.
// Every operation is static and plays on the scene's manager when it is of this kind (or derived from it);
// otherwise nothing plays.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Games::Poker::Morvane {

class Morvane_AudioManagerBehaviour : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  std::array<Engine::AudioClip, 14> clips;  // clip1 .. clip14
  Engine::AudioClip looseClip;
  Engine::AudioClip fastDealClip;
  std::vector<Engine::AudioClip> BetPerHandClips;  // entry k - 1 for a bet of k
  Engine::AudioClip HandsOneClip;
  Engine::AudioClip HandsOtherClip;

  // The scene's manager when it is of this kind, else nullptr.
  static Morvane_AudioManagerBehaviour* Get();

  static void PlayBetPerHand(int bet);
  static void PlaySelectHands(int hands);
  static void PlayLooseSound();
  static void PlayFastDealSound();
  static void PlayWinSoundFromResult(::Poker::HandResultType result);

  // The clip number (1..14) of a result, 0 for none; deuces covers Deuces and Deuces Wild Bonus.
  static int ClipNumber(::Poker::HandResultType result, bool deuces);
};

}  // namespace Games::Poker::Morvane
