#pragma once
// SkarnetAudioManager: the random-jokers game's sound manager: a clip for 1, 2 and 3 jokers won (entry 0 unused),
// played on the second source.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::Skarnet {

class SkarnetAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::AudioClip> wildSounds;

  // The scene's sound manager when it is this game's; nullptr otherwise.
  static SkarnetAudioManager* Instance();
  static void PlayWildWonSound(int wilds);
};

}  // namespace Poker::Skarnet
