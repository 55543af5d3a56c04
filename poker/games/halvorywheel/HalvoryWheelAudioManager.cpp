/*
 * Plays the wheel's sounds through static calls that find the live manager themselves and stay
 * silent without one. Single sounds go through Play, while the anticipation loop occupies Source2
 * until it is stopped. LoadWheelClips has to run first, as it fills the clip members.
 */
#include "poker/games/halvorywheel/HalvoryWheelAudioManager.h"

#include "engine/audio/AudioSource.h"

namespace Poker::HalvoryWheel {

namespace {
// Takes a pointer to member, so callers name a clip without holding an instance; an empty clip is
// skipped.
void Play(const Engine::AudioClip HalvoryWheelAudioManager::*clip) {
  if (HalvoryWheelAudioManager* audio = HalvoryWheelAudioManager::_instance()) {
    if (audio->*clip) audio->PlayClip(audio->*clip);
  }
}
}  // namespace

HalvoryWheelAudioManager* HalvoryWheelAudioManager::_instance() {
  // Null when the registered Halvory manager is absent or of another type.
  return dynamic_cast<HalvoryWheelAudioManager*>(HalvoryInstance());
}

void HalvoryWheelAudioManager::LoadWheelClips() {
  LoadClips();
  // A spin clip that already exists is kept. The stand-by one must be registered before Named asks
  // for it below.
  if (!Engine::AudioClip::Find("halvorywheel_wheel_spin")) {
    Engine::AudioClip::Register("halvorywheel_wheel_spin", kDefaultSpinSeconds, 330);
  }
  wheelUp = Engine::AudioClip::Named("halvorywheel_wheel_up");
  wheelDown = Engine::AudioClip::Named("halvorywheel_wheel_down");
  wheelAnticipation = Engine::AudioClip::Named("halvorywheel_wheel_anticipation");
  wheelSpin = Engine::AudioClip::Named("halvorywheel_wheel_spin");
  wheelStop = Engine::AudioClip::Named("halvorywheel_wheel_stop");
}

void HalvoryWheelAudioManager::PlayWheelAppearSound() { Play(&HalvoryWheelAudioManager::wheelUp); }
void HalvoryWheelAudioManager::PlayWheelDisappearSound() { Play(&HalvoryWheelAudioManager::wheelDown); }
void HalvoryWheelAudioManager::PlayWheelStop() { Play(&HalvoryWheelAudioManager::wheelStop); }

void HalvoryWheelAudioManager::PlayWheelAnticipationSound() {
  HalvoryWheelAudioManager* audio = _instance();
  Engine::AudioSource* source = audio != nullptr ? audio->Source2.Get() : nullptr;
  if (source == nullptr) return;
  source->clip = audio->wheelAnticipation;
  // The sound repeats until StopWheelAnticipationSound or PlaySpinSound ends it.
  source->loop = true;
  source->Play();
}

void HalvoryWheelAudioManager::StopWheelAnticipationSound() {
  HalvoryWheelAudioManager* audio = _instance();
  Engine::AudioSource* source = audio != nullptr ? audio->Source2.Get() : nullptr;
  if (source == nullptr) return;
  source->Stop();
  // Clip and loop are reset too, so a later use of Source2 does not inherit the repeat.
  source->clip = {};
  source->loop = false;
}

void HalvoryWheelAudioManager::PlaySpinSound() {
  // Ends the loop first, so anticipation and spin do not overlap. Without a Source2 this does
  // nothing and the spin still plays.
  StopWheelAnticipationSound();
  Play(&HalvoryWheelAudioManager::wheelSpin);
}

}  // namespace Poker::HalvoryWheel
