/*
 * Runs each source's voices on game time and mirrors them to the installed output when there is
 * one. A play resets a voice, logs it and hands it to the output; StepAll then advances it every
 * frame until Advance reports its end. The main voice is replaced by each Play, while one-shots
 * pile up beside it and move to a spare list when they finish.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EnabledComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
// Slack for rounding when many frame times are summed against a delay or a clip length.
constexpr double kEpsilon = 1e-6;
constexpr size_t kKeptSources = 128;
constexpr size_t kKeptOneShots = 16;
}  // namespace

float AudioSource::EffectiveVolume(float scale) const {
  // Source volume times scale is clamped before the listener's volume applies: 0.8 with scale 2
  // gives 1.6, cut to 1, and a listener at 0.5 makes it 0.5.
  if (mute) return 0;
  return std::clamp(volume * scale, 0.0f, 1.0f) * AudioListener::volume();
}

void AudioSource::Log(AudioLogKind kind, const Voice& v) const {
  // Filled in place: the entry's buffers serve again once the log is full.
  AudioLogEntry& e = AudioLog::Add();
  // Every field is written, since a reused entry still carries the values of an older sound.
  e.kind = kind;
  e.clip.assign(v.clip.name);
  if (gameObject()) gameObject()->PathInto(e.source);
  else e.source.clear();
  e.time = Time::timeAsDouble();
  e.volume = EffectiveVolume(v.volumeScale);
  e.pitch = pitch;
  e.loop = v.loop;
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
  // Without an output, or when it returns 0, outputVoice stays 0 and the voice still runs its full
  // time in Advance.
  if (AudioOutput* out = AudioOutput::Current()) {
    v.outputVoice = out->Play(v.clip, EffectiveVolume(v.volumeScale), pitch, v.loop);
    // A voice started while the listener is paused is held at once, so it is not heard before the
    // pause ends.
    if (v.outputVoice && AudioListener::pause()) out->SetPaused(v.outputVoice, true);
  }
}

void AudioSource::End(Voice& v) {
  if (v.outputVoice)
    if (AudioOutput* out = AudioOutput::Current()) out->Stop(v.outputVoice);
  // Clearing the id keeps a second End from stopping a voice the output may have given to another
  // sound.
  v.outputVoice = 0;
}

// A voice made ready for a clip in place: its clip's name buffer serves again.
void AudioSource::Reuse(Voice& v, const AudioClip& voiceClip) {
  v.clip = voiceClip;
  v.volumeScale = 1;
  v.elapsed = 0;
  v.delay = 0;
  v.startedFrame = 0;
  v.outputVoice = 0;
  v.loop = false;
  v.started = false;
}

void AudioSource::ResetMain(double delay) {
  // End must come before Reuse, which zeroes outputVoice; the old sound could no longer be stopped
  // after that.
  if (mainPlaying_) End(main_);
  Reuse(main_, clip);
  main_.loop = loop;
  main_.delay = delay;
  // Stamped here too, so that a delayed play does not count the current frame towards its delay.
  main_.startedFrame = Time::frameCount();
  mainPlaying_ = true;
  paused_ = false;
}

void AudioSource::Play() {
  // With an empty clip nothing changes, and what already plays goes on.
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
  // At the first one-shot, room for a quick run of them overlapping (a bonus ball's clip on every landing).
  if (oneShots_.capacity() < kKeptOneShots) {
    oneShots_.reserve(kKeptOneShots);
    spareShots_.reserve(kKeptOneShots);
  }
  if (spareShots_.empty()) {
    oneShots_.emplace_back();
  } else {
    oneShots_.push_back(std::move(spareShots_.back()));
    spareShots_.pop_back();
  }
  Voice& v = oneShots_.back();
  // A spare voice holds the state of its last sound, so it is reset first; volumeScale is set
  // after that and before Start, which uses it for the log and the output.
  Reuse(v, oneShot);
  v.volumeScale = volumeScale;
  Start(v, true);
}

// Only moves the voices: the caller must have called End on each, or the output would keep playing
// them.
void AudioSource::RetireOneShots() {
  spareShots_.insert(spareShots_.end(), std::make_move_iterator(oneShots_.begin()), std::make_move_iterator(oneShots_.end()));
  oneShots_.clear();
}

void AudioSource::Stop() {
  const bool any = mainPlaying_ || !oneShots_.empty();
  if (mainPlaying_) End(main_);
  for (Voice& v : oneShots_) End(v);
  // One entry stands for everything stopped, naming the main clip if it was playing, else the
  // oldest one-shot. It has to be written before the flag and the list are cleared; an idle source
  // logs nothing.
  if (any) Log(AudioLogKind::Stop, mainPlaying_ ? main_ : oneShots_.front());
  mainPlaying_ = false;
  paused_ = false;
  RetireOneShots();
}

// Holds the main voice only, including one still waiting out its delay; one-shots play on.
void AudioSource::Pause() {
  paused_ = true;
  if (AudioOutput* out = AudioOutput::Current(); out && main_.outputVoice) out->SetPaused(main_.outputVoice, true);
}

void AudioSource::UnPause() {
  paused_ = false;
  // The voice stays held if the listener is paused; RefreshAllVoices releases it when that pause
  // ends.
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
    // A delay of 0.25 with steps of 0.1 reaches -0.05 on the third step, so the clip starts
    // already 0.05 s in, and late frames do not shift its end.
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
    // Keeps the position within the clip: at length 1, 1.05 becomes 0.05. A zero length is skipped
    // because fmod by zero gives NaN.
    if (length > 0) v.elapsed = std::fmod(v.elapsed, length);
    return true;
  }
  // Ten steps of 0.1 sum to slightly under 1, and the slack still ends a 1 s clip on the tenth. At
  // pitch 0 the position stands still, so a clip with a real length does not end.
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
    if (Advance(oneShots_[i], dt)) {
      ++i;
      continue;
    }
    spareShots_.push_back(std::move(oneShots_[i]));
    // The next voice slides into this index, so i is not advanced.
    oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void AudioSource::StepAll(double dt) {
  // A copy (a step may stop and disable a source), kept between frames; taken out while in use.
  thread_local std::vector<AudioSource*> kept;
  std::vector<AudioSource*> sources = std::move(kept);
  // Room for a table's sources at once, so that a source enabled in the middle of a round grows nothing.
  if (sources.capacity() < kKeptSources) sources.reserve(kKeptSources);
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
    // The source's own pause goes to the main voice alone; one-shots pass false and follow only
    // the listener's.
    if (s->mainPlaying_) refresh(s->main_, s->paused_);
    for (const Voice& v : s->oneShots_) refresh(v, false);
  }
}

}  // namespace Engine
