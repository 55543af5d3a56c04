/*
 * Owns the one installed output: installing another destroys the previous one, and Current() is
 * null when none is set, so callers check it.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/core/Statics.h"

namespace Engine {

namespace {
std::unique_ptr<AudioOutput>& Installed() {
  static std::unique_ptr<AudioOutput> output;
  return output;
}
const bool registered = Statics::Register([] { Installed().reset(); });
}  // namespace

AudioOutput* AudioOutput::Current() { return Installed().get(); }
void AudioOutput::Install(std::unique_ptr<AudioOutput> output) { Installed() = std::move(output); }

}  // namespace Engine
