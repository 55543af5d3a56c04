#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EnabledComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
constexpr double kEpsilon = 1e-6;
}  // namespace

float AudioSource::EffectiveVolume(float scale) const {
  if (mute) return 0;
  return std::clamp(volume * scale, 0.0f, 1.0f) * AudioListener::volume();
}

void AudioSource::Log(AudioLogKind kind, const Voice& v) const {
  AudioLogEntry e;
  e.kind = kind;
  e.clip = v.clip.name;
  e.source = gameObject() ? gameObject()->Path() : std::string();
  e.time = Time::timeAsDouble();
  e.volume = EffectiveVolume(v.volumeScale);
  e.pitch = pitch;
  e.loop = v.loop;
  AudioLog::Record(std::move(e));
}

void AudioSource::OnEnable() {
  EnabledComponents<AudioSource>::Add(this);
  AudioSystem::EnsureInstalled();
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  EnabledComponents<AudioSource>::Remove(this);
}

void AudioSource::Start(Voice& v, bool oneShot) {
  v.started = true;
  v.elapsed = 0;
  v.startedFrame = Time::frameCount();
  Log(oneShot ? AudioLogKind::OneShot : AudioLogKind::Play, v);
  if (AudioOutput* out = AudioOutput::Current()) {
    v.outputVoice = out->Play(v.clip, EffectiveVolume(v.volumeScale), pitch, v.loop);
    if (v.outputVoice && AudioListener::pause()) out->SetPaused(v.outputVoice, true);
  }
}

void AudioSource::End(Voice& v) {
  if (v.outputVoice)
    if (AudioOutput* out = AudioOutput::Current()) out->Stop(v.outputVoice);
  v.outputVoice = 0;
}

void AudioSource::ResetMain(double delay) {
  if (mainPlaying_) End(main_);
  main_ = Voice{};
  main_.clip = clip;
  main_.loop = loop;
  main_.delay = delay;
  main_.startedFrame = Time::frameCount();
  mainPlaying_ = true;
  paused_ = false;
}

void AudioSource::Play() {
  if (!clip) return;
  ResetMain(0);
  Start(main_, false);
}

void AudioSource::PlayDelayed(float delay) {
  if (delay <= 0) {
    Play();
    return;
  }
  if (clip) ResetMain(delay);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (!oneShot) return;
  Voice v;
  v.clip = oneShot;
  v.volumeScale = volumeScale;
  Start(v, true);
  oneShots_.push_back(std::move(v));
}

void AudioSource::Stop() {
  const bool any = mainPlaying_ || !oneShots_.empty();
  if (mainPlaying_) End(main_);
  for (Voice& v : oneShots_) End(v);
  if (any) Log(AudioLogKind::Stop, mainPlaying_ ? main_ : oneShots_.front());
  mainPlaying_ = false;
  paused_ = false;
  oneShots_.clear();
}

void AudioSource::Pause() {
  paused_ = true;
  if (AudioOutput* out = AudioOutput::Current(); out && main_.outputVoice) out->SetPaused(main_.outputVoice, true);
}

void AudioSource::UnPause() {
  paused_ = false;
  if (AudioOutput* out = AudioOutput::Current(); out && main_.outputVoice)
    out->SetPaused(main_.outputVoice, AudioListener::pause());
}

bool AudioSource::isPlaying() const { return (mainPlaying_ && !paused_) || !oneShots_.empty(); }

float AudioSource::time() const { return mainPlaying_ ? static_cast<float>(main_.elapsed) : 0.0f; }

void AudioSource::SetVolume(float v) {
  volume = v;
  RefreshAllVoices();
}

bool AudioSource::Advance(Voice& v, double dt) {
  if (v.startedFrame >= Time::frameCount()) return true;   // the play frame does not count
  if (!v.started) {
    v.delay -= dt;
    if (v.delay > kEpsilon) return true;
    const double into = -v.delay;
    Start(v, false);
    v.startedFrame = -1;   // the rest of this frame counts
    dt = into;
  }
  v.elapsed += dt * std::abs(pitch);
  const double length = v.clip.length;
  if (v.loop) {
    if (length > 0) v.elapsed = std::fmod(v.elapsed, length);
    return true;
  }
  if (v.elapsed + kEpsilon >= length) {
    End(v);
    return false;
  }
  return true;
}

void AudioSource::Step(double dt) {
  if (AudioListener::pause()) return;
  if (mainPlaying_ && !paused_ && !Advance(main_, dt)) mainPlaying_ = false;
  for (size_t i = 0; i < oneShots_.size();) {
    if (Advance(oneShots_[i], dt)) ++i;
    else oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void AudioSource::StepAll(double dt) {
  // A copy (a step may stop and disable a source), kept between frames; taken out while in use.
  thread_local std::vector<AudioSource*> kept;
  std::vector<AudioSource*> sources = std::move(kept);
  EnabledComponents<AudioSource>::Live(sources);
  for (AudioSource* s : sources) s->Step(dt);
  kept = std::move(sources);
}

void AudioSource::RefreshAllVoices() {
  AudioOutput* out = AudioOutput::Current();
  if (!out) return;
  for (AudioSource* s : EnabledComponents<AudioSource>::Live()) {
    auto refresh = [&](const Voice& v, bool paused) {
      if (!v.outputVoice) return;
      out->SetVolume(v.outputVoice, s->EffectiveVolume(v.volumeScale));
      out->SetPaused(v.outputVoice, paused || AudioListener::pause());
    };
    if (s->mainPlaying_) refresh(s->main_, s->paused_);
    for (const Voice& v : s->oneShots_) refresh(v, false);
  }
}

}  // namespace Engine
