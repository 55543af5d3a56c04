#pragma once
// SulvaneAudioManager: the progressive wheel game's sound manager: the wheel's appear and disappear clips on the
// main source, and the looped wait (the dealer's WaitSound) while the wheel waits for the swipe. Each operation
// does nothing when the scene's manager is not this kind.
#include "engine/audio/AudioClip.h"
#include "poker/games/fendrix/FendrixAudioManager.h"

namespace Poker::Sulvane {

class SulvaneAudioManager : public Fendrix::FendrixAudioManager {
 public:
  Engine::AudioClip wheelAppear;     // set in the scene
  Engine::AudioClip wheelDisappear;

  // The wheel-bonus manager when it is this kind; nullptr otherwise.
  static SulvaneAudioManager* _instance();

  static void PlayWheelAppear();
  static void PlayWheelWaiting();
  static void PlayWheelDisappear();
};

}  // namespace Poker::Sulvane
