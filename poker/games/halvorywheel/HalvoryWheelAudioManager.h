#pragma once
// HalvoryWheelAudioManager: the pay-multiplier sounds and the prize wheel's: rising, sinking, the anticipation loop
// on the second source while the wheel waits for the swipe, the spin (whose length is the spin's duration) and
// the stop. Every static does nothing when the scene's manager is not of this kind.
#include "engine/audio/AudioClip.h"
#include "poker/games/halvory/HalvoryAudioManager.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelAudioManager : public Games::Poker::Halvory::HalvoryAudioManager {
 public:
  static constexpr float kDefaultSpinSeconds = 6;

  Engine::AudioClip wheelUp, wheelDown, wheelAnticipation, wheelSpin, wheelStop;

  static HalvoryWheelAudioManager* _instance();

  // The family's clips and the wheel's (the spin clip registered at kDefaultSpinSeconds unless known already).
  void LoadWheelClips();

  static void PlayWheelAppearSound();
  static void PlayWheelDisappearSound();
  static void PlayWheelStop();
  static void PlayWheelAnticipationSound();
  static void StopWheelAnticipationSound();
  static void PlaySpinSound();
};

}  // namespace Poker::HalvoryWheel
