#pragma once
// AudioSourcePool: the process-wide pool of sound sources that keno sounds play on, at the keno volume level. Made
// on first use as an object kept across scenes ("AudioSourcePool"); a new source ("AudioSource") is added only
// when every pooled one is playing, so the pool grows to the most sounds that ever played at once.
//
// The keno volume table (level -> source volume): 0 -> 0.0, 1 -> 0.3, 2 -> 0.4, 3 -> 0.5, any other -> 0.4.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Keno {

class AudioSourcePool : public Engine::Behaviour {
 public:
  static AudioSourcePool* Instance();
  // The first pooled source not playing, or a new one at the current table volume.
  static Engine::AudioSource* GetAvailableSource();
  // Makes sources until the pool holds `count`: a table that plays many sounds at once makes them at its start
  // rather than in the middle of a draw.
  static void Reserve(size_t count);
  static float GetActualVolume(int level);
  // Keeps the level and gives every pooled source its table volume.
  static void SetVolume(int level);
  static int Volume();

  const std::vector<Engine::Ref<Engine::AudioSource>>& Sources() const { return sourcePool_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::AudioSource* AddSource();

  std::vector<Engine::Ref<Engine::AudioSource>> sourcePool_;
};

}  // namespace Keno
