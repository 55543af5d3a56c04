#pragma once
// AudioSource: plays clips on its object.
// - Play starts `clip` from the start (replacing what the source played); PlayOneShot plays a clip over whatever
//   plays, without touching `clip`; Stop ends both.
// - isPlaying is true from Play (or a one-shot) until the clip's length / |pitch| of game time has passed: a clip
//   of 1 s played at time t reads as playing in every frame before t + 1 and not from then on. Looping clips play
//   until stopped. The play frame itself does not count time.
// - Volume, pitch, loop and mute apply to later plays and to what plays now (pitch to the timing only once
//   started). Disabling the source (or its object) stops it. AudioListener.pause holds every source.
// Every play and stop is written to the AudioLog; the installed AudioOutput (if any) makes it heard.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

enum class AudioLogKind;

class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;   // play `clip` whenever the source is enabled

  void Play();
  // Play after `delay` seconds of game time (isPlaying is true while it waits).
  void PlayDelayed(float delay);
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  // Seconds into the current clip.
  float time() const;

  void SetVolume(float v);
  void Step(double dt);
  static void StepAll(double dt);
  // Puts every voice's volume and pause state in line with the listener.
  static void RefreshAllVoices();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Voice {
    AudioClip clip;
    float volumeScale = 1;
    double elapsed = 0;
    double delay = 0;
    int startedFrame = 0;
    int outputVoice = 0;
    bool loop = false;
    bool started = false;     // past its delay
  };
  // Replaces what the source played by `clip`, starting after `delay` seconds (not yet started).
  void ResetMain(double delay);
  static void Reuse(Voice& v, const AudioClip& voiceClip);
  // Every one-shot ends: into the spares, whose buffers the next one-shots reuse.
  void RetireOneShots();
  void Start(Voice& v, bool oneShot);
  void End(Voice& v);
  bool Advance(Voice& v, double dt);   // false once it has finished
  float EffectiveVolume(float scale) const;
  void Log(AudioLogKind kind, const Voice& v) const;

  Voice main_;
  bool mainPlaying_ = false;
  bool paused_ = false;
  std::vector<Voice> oneShots_;
  std::vector<Voice> spareShots_;   // ended one-shots, kept for their buffers
};

}  // namespace Engine
