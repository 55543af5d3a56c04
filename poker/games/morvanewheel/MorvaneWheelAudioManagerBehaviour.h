#pragma once
// MorvaneWheelAudioManagerBehaviour: the hundred-hand wheel game's sound manager: the many-hand clips (win clip by
// pay category, lose, fast deal, bet per hand, hands) and two sources of the bonus: one for single sounds and one
// for the loops (anticipation, pre-spin, roll-up) and the spin. A loop is stopped only while it is still the one
// playing, so stopping a loop that another has replaced does nothing. The spin clip plays once: its length is the
// wheel's spin time.
//
// Every operation but SetActualVolume is static and plays on the scene's manager when it is of this kind.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "poker/games/morvane/Morvane_AudioManagerBehaviour.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelAudioManagerBehaviour : public Games::Poker::Morvane::Morvane_AudioManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::AudioSource> bonusSource;
  Engine::Ref<Engine::AudioSource> bonusSourceLoop;
  Engine::AudioClip applause, initiateSpinLoop, wheelClick, multiplierSwoop, rowSparkles, wheelSparkles, wheelDown,
      wheelUp, wheelSpin, wheelStop, wheelAnticipation, rollUpLoop, rollUpStop;

  // The scene's manager when it is of this kind, else nullptr.
  static MorvaneWheelAudioManagerBehaviour* Get();

  static void PlayApplause();
  static void PlayMultiplierSwoop();
  static void PlayWheelSparkles();
  static void PlayWheelClick();
  static void PlayRowSparkles();
  static void PlayWheelDown();
  static void PlayWheelUp();
  static void PlayWheelStop();
  static void PlayWheelSpin();
  static void PlayWheelAnticipationLoop();
  static void StopWheelAnticipationLoop();
  static void PlayPreSpinLoop();
  static void StopPreSpinLoop();
  static void PlayRollUpLoop();
  static void StopRollUpLoop();
  // The spin clip's length in seconds (0 without a manager or a clip).
  static float GetWheelSpinLength();

  void SetActualVolume(int level) override;

 private:
  static void PlayBonus(Engine::AudioClip MorvaneWheelAudioManagerBehaviour::*clip);
  static void PlayLoop(Engine::AudioClip MorvaneWheelAudioManagerBehaviour::*clip);
  // Stops the loop source while it plays `clip`; true when it did.
  static bool StopLoop(Engine::AudioClip MorvaneWheelAudioManagerBehaviour::*clip);
};

}  // namespace Games::Poker::MorvaneWheel
