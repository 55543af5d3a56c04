/*
 * Adds one step to the frame's animation phase that advances the audio sources, and a statics
 * reset clears the flag so that the next call adds it again.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
bool installed = false;
const bool registered = Statics::Register([] { installed = false; });
}  // namespace

void AudioSystem::EnsureInstalled() {
  if (installed) return;
  installed = true;
  Runtime::AddSystem(FramePhase::Animation, [] { AudioSource::StepAll(Time::deltaTime()); });
}

}  // namespace Engine
