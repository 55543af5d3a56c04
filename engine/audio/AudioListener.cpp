/*
 * Holds one volume and one pause flag for all sources. Each setter stores its value before calling
 * AudioSource::RefreshAllVoices, which reads it back while updating the voices already sounding.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"

namespace Engine {

namespace {
float masterVolume = 1;
bool paused = false;
const bool registered = Statics::Register([] {
  masterVolume = 1;
  paused = false;
});
}  // namespace

float AudioListener::volume() { return masterVolume; }

void AudioListener::SetVolume(float v) {
  masterVolume = std::clamp(v, 0.0f, 1.0f);
  AudioSource::RefreshAllVoices();
}

bool AudioListener::pause() { return paused; }

void AudioListener::SetPause(bool p) {
  paused = p;
  AudioSource::RefreshAllVoices();
}

}  // namespace Engine
