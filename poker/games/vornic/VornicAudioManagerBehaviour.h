#pragma once
// VornicAudioManagerBehaviour: the next-hand multiplier game's sound manager: a win clip for each paying category
// (one column for the deuces game, one for every other game type), the lose clip and the fast-deal clip. The three
// operations are static and act on the scene's shared sound manager when it is one of these; an unset clip, or a
// category without one, plays nothing.
#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Vornic {

class VornicAudioManagerBehaviour : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::AudioClip clip1, clip2, clip3, clip4, clip5, clip6, clip7, clip8, clip9, clip10, clip11, clip12, clip13,
      clip14, looseClip, fastDealClip;

  // Every clip set to the game's own sounds ("vornic_win_1" .. "vornic_win_14", "vornic_lose", "vornic_fast_deal").
  void UseVornicClips();

  // The shared sound manager when it is this game's; nullptr otherwise.
  static VornicAudioManagerBehaviour* VornicInstance();
  static void PlayWinSoundFromResult(HandResultType result);
  static void PlayLooseSound();
  static void PlayFastDealSound();
  // The clip of a category (1 .. 14) in the deuces column or the standard one; 0 for none.
  static int ClipNumberFor(HandResultType result, bool deuces);
};

}  // namespace Poker::Vornic
