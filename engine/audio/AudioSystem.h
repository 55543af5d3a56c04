#pragma once
// Steps the audio sources in the frame's animation phase, on game time (installed by the first source enabled).
namespace Engine {

class AudioSystem {
 public:
  static void EnsureInstalled();
};

}  // namespace Engine
