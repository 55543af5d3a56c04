#include "app/SceneRegistry.h"

#include "app/CardGalleryScene.h"
#include "app/SampleScene.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace SceneRegistry {

void RegisterAll() {
  // Build index 0 is the scene the app opens with.
  Engine::SceneManager::Register(kStartupScene, 0, [](Engine::Scene& scene) { scene.CreateRoot("Startup"); });
  Engine::SceneManager::Register(SampleScene::kName, -1, SampleScene::Build);
  Engine::SceneManager::Register(CardGalleryScene::kName, -1, CardGalleryScene::Build);
}

}  // namespace SceneRegistry
