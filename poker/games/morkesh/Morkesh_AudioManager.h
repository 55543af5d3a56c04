#pragma once
// Morkesh_AudioManager: the many-hand games' sounds plus the bonus round's music, looped clip by clip from the
// trigger to the restore; stopping it silences the manager's every sound.
#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "poker/games/morvane/Morvane_AudioManagerBehaviour.h"

namespace Poker::Morkesh {

class Morkesh_AudioManager : public ::Games::Poker::Morvane::Morvane_AudioManagerBehaviour {
 public:
  bool playingMorkeshSound = false;
  Engine::AudioClip MorkeshSound;

  static Morkesh_AudioManager* Get();
  static void PlayMorkeshSound();
  static void StopMorkeshSound();

  Engine::Routine MorkeshSound_playLoop();

 private:
  Engine::RoutineHandle loop_;
};

}  // namespace Poker::Morkesh
