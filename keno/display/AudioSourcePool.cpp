/*
 * Hands out sound sources for reuse and keeps them at one volume level. The static calls go
 * through Instance, which makes the pool object when the slot is empty, and AddSource makes the
 * sources as its children. The level lives outside the object in classWide, so Volume can answer
 * without creating a pool.
 */
#include "keno/display/AudioSourcePool.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Statics.h"

namespace Keno {

namespace {

constexpr std::array<float, 4> kVolumeTable = {0.0f, 0.3f, 0.4f, 0.5f};
constexpr float kOtherLevelVolume = 0.4f;

struct ClassWide {
  // Level 0 maps to volume 0, so the pool is silent until SetVolume is called.
  int volume = 0;
};

ClassWide classWide;

const bool registered = Engine::Statics::Register([] { classWide = ClassWide{}; });

}  // namespace

AudioSourcePool* AudioSourcePool::Instance() {
  if (AudioSourcePool* pool = Engine::InstanceSlot<AudioSourcePool>::Get()) return pool;
  return Engine::GameObject::Create("AudioSourcePool")->AddComponent<AudioSourcePool>();
}

void AudioSourcePool::Awake() {
  Engine::InstanceSlot<AudioSourcePool>::Set(this);
  Engine::DontDestroyOnLoad(gameObject());
}

void AudioSourcePool::OnDestroy() { Engine::InstanceSlot<AudioSourcePool>::Release(this); }

float AudioSourcePool::GetActualVolume(int level) {
  return level >= 0 && level < static_cast<int>(kVolumeTable.size()) ? kVolumeTable[static_cast<size_t>(level)]
                                                                      : kOtherLevelVolume;
}

int AudioSourcePool::Volume() { return classWide.volume; }

void AudioSourcePool::SetVolume(int level) {
  // Kept as well as applied, because AddSource reads it for sources made later.
  classWide.volume = level;
  for (const auto& source : Instance()->sourcePool_) {
    if (source) source->SetVolume(GetActualVolume(level));
  }
}

Engine::AudioSource* AudioSourcePool::GetAvailableSource() {
  AudioSourcePool* pool = Instance();
  for (const auto& source : pool->sourcePool_) {
    // Empty references are passed over, not refilled.
    if (source && !source->isPlaying()) return source.Get();
  }
  return pool->AddSource();
}

void AudioSourcePool::Reserve(size_t count) {
  AudioSourcePool* pool = Instance();
  // This only sets storage aside; the loop makes the sources. With 3 pooled and a count of 8 it
  // adds 5, and with 8 or more it adds none.
  pool->sourcePool_.reserve(count);
  while (pool->sourcePool_.size() < count) pool->AddSource();
}

Engine::AudioSource* AudioSourcePool::AddSource() {
  Engine::GameObject* object = gameObject()->CreateChild("AudioSource");
  auto* source = object->AddComponent<Engine::AudioSource>();
  source->loop = false;
  source->SetVolume(GetActualVolume(classWide.volume));
  sourcePool_.emplace_back(source);
  return source;
}

}  // namespace Keno
