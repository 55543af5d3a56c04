/*
 * Loads the start-up scene holding the facade's object and keeps a pointer to it; later scenes
 * load empty.
 */
#include "tests/support/BackendWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Common::Core::API::Testing {

BackendWorld::BackendWorld() {
  engine.LoadScene(
      "AppStartup", [](Engine::Scene& scene) { scene.CreateRoot("APIInterface")->AddComponent<APIInterface>(); },
      kStartupScene);
  // The scene's builder creates the component, so this lookup follows the load.
  facade = APIInterface::Instance();
}

void BackendWorld::LoadScene(const char* name, int buildIndex) {
  engine.LoadScene(name, [](Engine::Scene&) {}, buildIndex);
}

}  // namespace Common::Core::API::Testing
