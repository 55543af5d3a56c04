#pragma once
// Luvenor_AudioManager: the next-hand multiplier game's sound manager with one more clip, the fast draw, which a
// turbo draw plays once a hand.
#include "engine/audio/AudioClip.h"
#include "poker/games/vornic/VornicAudioManagerBehaviour.h"

namespace Poker::Luvenor {

class Luvenor_AudioManager : public Vornic::VornicAudioManagerBehaviour {
 public:
  Engine::AudioClip fastDrawClip;  // set in the scene

  // Plays fastDrawClip once on the scene's sound manager when it is this game's.
  static void PlayFastDrawSound();
};

}  // namespace Poker::Luvenor
