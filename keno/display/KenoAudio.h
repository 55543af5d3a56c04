#pragma once
// KenoAudio: the common keno clips (mark, catch, miss, button click, roll-up loop and end), played on the keno
// sound pool. Variants subclass it to add their clips and play them with the same operations. The static players
// do nothing when no keno audio is in the scene.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace Keno {

class KenoAudio : public Engine::Behaviour {
 public:
  static KenoAudio* Instance();

  // ---- set in the scene
  Engine::AudioClip pick, hit, miss, buttonPress, rollup, rollupEnd;

  static void Pick();
  static void Hit();
  static void Miss();
  static void ButtonPress();
  static Engine::AudioSource* PlaySoundOnce(const Engine::AudioClip& clip);
  // Looping: the caller stops the source.
  static Engine::AudioSource* PlaySoundLoop(const Engine::AudioClip& clip);
  static Engine::AudioSource* GetSource();
  static Engine::AudioClip GetRandomClipFromArray(const std::vector<Engine::AudioClip>& clips);

  // The roll-up loop for the given seconds: the loop stops at the first frame past them, or at the first frame
  // after RollupEnd, and the end clip plays once either way (RollupEnd plays it itself).
  void Rollup(float seconds);
  void RollupEnd();
  bool IsRollingUp() const { return isRollingUp_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine RollupLoop(float seconds);

  bool isRollingUp_ = false;
};

}  // namespace Keno
