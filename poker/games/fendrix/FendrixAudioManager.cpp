/*
 * Drives two separate sounds of a game: a wait clip looped by a routine on the inherited source,
 * and a dealt-win clip held on a source of its own, so neither cuts the other off.
 * PlaySpinWaitLooping starts the loop; stopPlayingSpinWaitSound clears the flag that the routine
 * reads and silences the source at once. Null sources are skipped.
 */
#include "poker/games/fendrix/FendrixAudioManager.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Time.h"

namespace Poker::Fendrix {

FendrixAudioManager* FendrixAudioManager::audInstance() { return Engine::InstanceSlot<FendrixAudioManager>::Get(); }

FendrixAudioManager* FendrixAudioManager::Instance() {
  return dynamic_cast<FendrixAudioManager*>(AudioManagerBehaviour::Instance());
}

void FendrixAudioManager::Awake() {
  AudioManagerBehaviour::Awake();
  Engine::InstanceSlot<FendrixAudioManager>::Set(this);
}

void FendrixAudioManager::OnDestroy() {
  Engine::InstanceSlot<FendrixAudioManager>::Release(this);
  AudioManagerBehaviour::OnDestroy();
}

void FendrixAudioManager::OnVolumeChanged() {
  AudioManagerBehaviour::OnVolumeChanged();
  if (Engine::AudioSource* source = dealtWinSource.Get()) source->volume = currentVolume;
}

void FendrixAudioManager::PlayDealCardSoundOverride(int) { OneShot(DealCardSound); }

void FendrixAudioManager::PlaySpinWaitLooping(const Engine::AudioClip& clip) {
  spinWaitClip = clip;
  bSpinWait = true;
  // The loop before may still be asleep in its wait; left running, it would share the source, the
  // clip and startTimer with the new one.
  if (spinWait_) StopRoutine(spinWait_);
  spinWait_ = StartRoutine(SpinWait());
}

Engine::Routine FendrixAudioManager::SpinWait() {
  while (bSpinWait) {
    startTimer = Engine::Time::time();
    if (Engine::AudioSource* source = Source.Get()) {
      source->clip = spinWaitClip;
      source->Play();
    }
    // The clip starts again from the top once its length has passed.
    while (bSpinWait && Engine::Time::time() - startTimer < spinWaitClip.length) co_await Engine::Seconds(kWaitCheckSeconds);
    // A clip of zero length never enters the wait above, so this one keeps the outer loop from
    // running without a pause.
    if (spinWaitClip.length <= 0) co_await Engine::Seconds(kWaitCheckSeconds);
  }
  spinWait_ = {};
}

void FendrixAudioManager::stopPlayingSpinWaitSound() {
  bSpinWait = false;
  if (Engine::AudioSource* source = Source.Get()) source->Stop();
}

void FendrixAudioManager::PlayDealtWin() {
  if (Engine::AudioSource* source = dealtWinSource.Get()) {
    source->clip = dealtWinAllHeld;
    source->Play();
  }
}

bool FendrixAudioManager::IsDealtWinPlaying() const {
  const Engine::AudioSource* source = dealtWinSource.Get();
  return source != nullptr && source->isPlaying();
}

}  // namespace Poker::Fendrix
