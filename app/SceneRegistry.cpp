#include "app/SceneRegistry.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace SceneRegistry {

void RegisterAll() {
  // Build index 0 is the scene the app opens with.
  Engine::SceneManager::Register(kStartupScene, 0, [](Engine::Scene& scene) { scene.CreateRoot("Startup"); });
}

}  // namespace SceneRegistry
