/*
 * Plays the bonus sounds by handing a pointer to a clip member to one of three private helpers,
 * which find the current manager and then use one of its two sources. Single sounds share one
 * source. The loops and the wheel spin share the other, so starting any of them replaces the clip
 * that was there. The stop calls depend on that: they compare the assigned clip before they act. A
 * missing manager, source or clip makes a play or stop call do nothing.
 */
#include "poker/games/morvanewheel/MorvaneWheelAudioManagerBehaviour.h"

namespace Games::Poker::MorvaneWheel {

using Self = MorvaneWheelAudioManagerBehaviour;

// The cast gives nullptr both for no instance and for a manager of another kind, so callers need
// only one null test.
MorvaneWheelAudioManagerBehaviour* MorvaneWheelAudioManagerBehaviour::Get() {
  return dynamic_cast<MorvaneWheelAudioManagerBehaviour*>(AudioManagerBehaviour::Instance());
}

// The member pointer is resolved only after the manager is found, which lets the static wrappers
// name a clip without having an object.
void MorvaneWheelAudioManagerBehaviour::PlayBonus(Engine::AudioClip Self::*clip) {
  Self* audio = Get();
  if (audio == nullptr || !audio->bonusSource || !(audio->*clip)) return;
  audio->bonusSource->clip = audio->*clip;
  audio->bonusSource->Play();
}

void MorvaneWheelAudioManagerBehaviour::PlayLoop(Engine::AudioClip Self::*clip) {
  Self* audio = Get();
  if (audio == nullptr || !audio->bonusSourceLoop || !(audio->*clip)) return;
  audio->bonusSourceLoop->clip = audio->*clip;
  audio->bonusSourceLoop->loop = true;
  audio->bonusSourceLoop->Play();
}

// The assigned clip decides, not whether the source is sounding. If the spin has replaced the
// anticipation loop, stopping the anticipation returns false and the spin plays on.
bool MorvaneWheelAudioManagerBehaviour::StopLoop(Engine::AudioClip Self::*clip) {
  Self* audio = Get();
  if (audio == nullptr || !audio->bonusSourceLoop || !(audio->*clip) || !(audio->bonusSourceLoop->clip == audio->*clip))
    return false;
  audio->bonusSourceLoop->Stop();
  return true;
}

void MorvaneWheelAudioManagerBehaviour::PlayApplause() { PlayBonus(&Self::applause); }
void MorvaneWheelAudioManagerBehaviour::PlayMultiplierSwoop() { PlayBonus(&Self::multiplierSwoop); }
void MorvaneWheelAudioManagerBehaviour::PlayWheelSparkles() { PlayBonus(&Self::wheelSparkles); }
void MorvaneWheelAudioManagerBehaviour::PlayWheelClick() { PlayBonus(&Self::wheelClick); }
void MorvaneWheelAudioManagerBehaviour::PlayRowSparkles() { PlayBonus(&Self::rowSparkles); }
void MorvaneWheelAudioManagerBehaviour::PlayWheelDown() { PlayBonus(&Self::wheelDown); }
void MorvaneWheelAudioManagerBehaviour::PlayWheelUp() { PlayBonus(&Self::wheelUp); }
void MorvaneWheelAudioManagerBehaviour::PlayWheelStop() { PlayBonus(&Self::wheelStop); }

void MorvaneWheelAudioManagerBehaviour::PlayWheelSpin() {
  // Once: the spin lasts exactly one clip, and the loop flag the last loop left on would repeat it.
  Self* audio = Get();
  if (audio == nullptr || !audio->bonusSourceLoop || !audio->wheelSpin) return;
  audio->bonusSourceLoop->clip = audio->wheelSpin;
  audio->bonusSourceLoop->loop = false;
  audio->bonusSourceLoop->Play();
}

void MorvaneWheelAudioManagerBehaviour::PlayWheelAnticipationLoop() { PlayLoop(&Self::wheelAnticipation); }
void MorvaneWheelAudioManagerBehaviour::StopWheelAnticipationLoop() { StopLoop(&Self::wheelAnticipation); }
void MorvaneWheelAudioManagerBehaviour::PlayPreSpinLoop() { PlayLoop(&Self::initiateSpinLoop); }
void MorvaneWheelAudioManagerBehaviour::StopPreSpinLoop() { StopLoop(&Self::initiateSpinLoop); }
void MorvaneWheelAudioManagerBehaviour::PlayRollUpLoop() { PlayLoop(&Self::rollUpLoop); }

// The closing sound depends on StopLoop's result, so it stays silent when another clip has taken
// over the loop source.
void MorvaneWheelAudioManagerBehaviour::StopRollUpLoop() {
  if (StopLoop(&Self::rollUpLoop)) PlayBonus(&Self::rollUpStop);
}

float MorvaneWheelAudioManagerBehaviour::GetWheelSpinLength() {
  const Self* audio = Get();
  return audio != nullptr && audio->wheelSpin ? audio->wheelSpin.length : 0.0f;
}

void MorvaneWheelAudioManagerBehaviour::SetActualVolume(int level) {
  const float volume = VolumeOf(level);
  if (bonusSource) {
    bonusSource->SetVolume(volume);
    if (bonusSourceLoop) bonusSourceLoop->SetVolume(volume);
  }
  // The base class receives the original level, not the converted volume.
  Morvane_AudioManagerBehaviour::SetActualVolume(level);
}

}  // namespace Games::Poker::MorvaneWheel
