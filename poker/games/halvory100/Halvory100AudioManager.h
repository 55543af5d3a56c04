#pragma once
// Halvory100AudioManager: the pay-multiplier sounds with the hundred-hand game's lose clip, played for a losing
// hand as the hands are paid one after another.
#include "engine/audio/AudioClip.h"
#include "poker/games/halvory/HalvoryAudioManager.h"

namespace Games::Poker::MorvaneHalvory {

class Halvory100AudioManager : public Games::Poker::Halvory::HalvoryAudioManager {
 public:
  Engine::AudioClip looseClip;

  // Nothing when the scene's audio manager is not of this kind.
  static void PlayLooseSound();
};

}  // namespace Games::Poker::MorvaneHalvory
