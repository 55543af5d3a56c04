#pragma once
// The ear of the app: a master volume over every source, and a pause that holds all sound (sources keep their
// place and resume where they were).
namespace Engine {

class AudioListener {
 public:
  static float volume();
  static void SetVolume(float volume);   // 0..1
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace Engine
