#include "engine/testing/Harness.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"

namespace Engine::Testing {

namespace {
void FreshWorld() {
  Runtime::Shutdown();
  Statics::ResetAll();
}
}  // namespace

Harness::Harness(double frameSeconds, int seed) : frameSeconds_(frameSeconds), log_(false) {
  FreshWorld();
  Random::InitState(seed);
}

Harness::~Harness() { FreshWorld(); }

Scene& Harness::LoadScene(std::string name, SceneBuilder builder, int buildIndex) {
  SceneManager::Register(name, buildIndex, std::move(builder));
  auto op = SceneManager::LoadScene(name);
  while (op && !op->isDone()) Step();
  return *SceneManager::GetSceneByName(name);
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) Runtime::Step(frameSeconds_);
}

void Harness::Advance(double seconds) {
  const int frames = static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-9));
  Step(frames);
}

GameObject* Harness::Find(std::string_view path) const {
  for (Scene* scene : SceneManager::LiveScenes())
    if (GameObject* found = scene->Find(path)) return found;
  return nullptr;
}

}  // namespace Engine::Testing
