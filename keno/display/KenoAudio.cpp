/*
 * Plays the scene's keno clips through the shared source pool. The static players find the scene's
 * instance and pass its clip to PlaySoundOnce, which like PlaySoundLoop ends in PlayOnPool. The
 * roll-up is a routine that shares isRollingUp_ with RollupEnd, and that flag decides which of
 * them plays the end clip.
 */
#include "keno/display/KenoAudio.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "keno/display/AudioSourcePool.h"

namespace Keno {

KenoAudio* KenoAudio::Instance() { return Engine::InstanceSlot<KenoAudio>::Get(); }

void KenoAudio::Awake() { Engine::InstanceSlot<KenoAudio>::Set(this); }

void KenoAudio::OnDestroy() { Engine::InstanceSlot<KenoAudio>::Release(this); }

void KenoAudio::Pick() {
  if (KenoAudio* audio = Instance()) PlaySoundOnce(audio->pick);
}

void KenoAudio::Hit() {
  if (KenoAudio* audio = Instance()) PlaySoundOnce(audio->hit);
}

void KenoAudio::Miss() {
  if (KenoAudio* audio = Instance()) PlaySoundOnce(audio->miss);
}

void KenoAudio::ButtonPress() {
  if (KenoAudio* audio = Instance()) PlaySoundOnce(audio->buttonPress);
}

Engine::AudioSource* KenoAudio::GetSource() { return AudioSourcePool::GetAvailableSource(); }

namespace {

Engine::AudioSource* PlayOnPool(const Engine::AudioClip& clip, bool loop) {
  Engine::AudioSource* source = KenoAudio::GetSource();
  // A pooled source still has the loop flag and clip of its last sound, so both are set before
  // Play.
  source->loop = loop;
  source->clip = clip;
  source->Play();
  return source;
}

}  // namespace

Engine::AudioSource* KenoAudio::PlaySoundOnce(const Engine::AudioClip& clip) { return PlayOnPool(clip, false); }

Engine::AudioSource* KenoAudio::PlaySoundLoop(const Engine::AudioClip& clip) { return PlayOnPool(clip, true); }

Engine::AudioClip KenoAudio::GetRandomClipFromArray(const std::vector<Engine::AudioClip>& clips) {
  if (clips.empty()) return {};
  // Relies on Range leaving out its upper bound, as an index equal to the size would be out of
  // range.
  return clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))];
}

void KenoAudio::Rollup(float seconds) { StartRoutine(RollupLoop(seconds)); }

void KenoAudio::RollupEnd() {
  // Clearing the flag makes RollupLoop stop its sound on the next frame and skip its own end clip.
  isRollingUp_ = false;
  PlaySoundOnce(rollupEnd);
}

Engine::Routine KenoAudio::RollupLoop(float seconds) {
  Engine::Ref<Engine::AudioSource> loop(PlaySoundLoop(rollup));
  isRollingUp_ = true;
  float timer = 0;
  // At 0.02 seconds a frame, a roll-up of 0.05 ends after the third frame, at 0.06.
  while (timer < seconds && isRollingUp_) {
    co_await Engine::NextFrame();
    timer += Engine::Time::deltaTime();
  }
  if (loop) loop->Stop();
  if (isRollingUp_) {
    isRollingUp_ = false;
    PlaySoundOnce(rollupEnd);
  }
}

}  // namespace Keno
