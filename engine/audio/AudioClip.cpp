/*
 * Keeps one table of clips keyed by name. Lookups return copies, so registering a name again
 * replaces the entry without changing clips already taken.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Statics.h"

namespace Engine {

namespace {
std::unordered_map<std::string, AudioClip> clips;
const bool registered = Statics::Register([] { clips.clear(); });
}  // namespace

void AudioClip::Register(std::string name, float length, float toneHz) {
  // A negative length becomes 0. The clip takes its own copy of the name first, because the next
  // line moves it into the key.
  AudioClip clip{name, std::max(0.0f, length), toneHz};
  clips[std::move(name)] = std::move(clip);
}

std::optional<AudioClip> AudioClip::Find(std::string_view name) {
  auto it = clips.find(std::string(name));
  if (it == clips.end()) return std::nullopt;
  return it->second;
}

AudioClip AudioClip::Named(std::string_view name) {
  if (auto found = Find(name)) return *found;
  return AudioClip{std::string(name), kDefaultLength, 0};
}

}  // namespace Engine
