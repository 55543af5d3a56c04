#pragma once
// Where sound goes: nowhere headless (the log is all), SDL_mixer on the desktop. The player the app installs
// turns voices on and off; audio sources keep their own timing on game time either way, so a game behaves the
// same with or without a sound device.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // A voice id, or 0 when it could not play (no free channel, no device); never an error.
  virtual int Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;

  static AudioOutput* Current();
  static void Install(std::unique_ptr<AudioOutput> output);
};

}  // namespace Engine
