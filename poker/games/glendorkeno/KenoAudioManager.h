#pragma once
// KenoAudioManager: the keno side game's sound manager: a hit ball, a missed ball and a keno win, each played once
// on the main source of the scene's manager. Silent without a manager of this game or without the clip.
#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::GlendorKeno {

class KenoAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::AudioClip KenoHitSound, KenoMissSound, KenoWinSound;

  static KenoAudioManager* Instance();
  static void PlayKenoHitSound();
  static void PlayKenoMissSound();
  static void PlayKenoWinSound();

 private:
  static void Play(Engine::AudioClip KenoAudioManager::*clip);
};

}  // namespace Poker::GlendorKeno
