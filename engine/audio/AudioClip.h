#pragma once
// An audio clip by name with a length. Clips are registered by the asset layer (or by the desktop player when it
// finds a sound file of that name); an unregistered name still plays, with kDefaultLength, so a missing sound
// never stops a game.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct AudioClip {
  static constexpr float kDefaultLength = 0.3f;

  std::string name;
  float length = 0;          // seconds at pitch 1
  float toneHz = 0;          // the generated tone's pitch when no sound file exists (0: chosen from the name)

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AudioClip& other) const { return name == other.name; }

  // The registered clip of that name, or one of kDefaultLength.
  static AudioClip Named(std::string_view name);
  static void Register(std::string name, float length, float toneHz = 0);
  static std::optional<AudioClip> Find(std::string_view name);
};

}  // namespace Engine
