#include "foundation/startup/FoundationScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/loading/Loader.h"
#include "foundation/loading/LoaderInterface.h"
#include "foundation/loading/PopupLoader.h"
#include "foundation/startup/App.h"
#include "foundation/startup/AppOrientation.h"
#include "foundation/startup/AppStartup.h"
#include "foundation/startup/FullGameResponder.h"
#include "foundation/startup/MemoryCheck.h"
#include "foundation/startup/PermissionManager.h"

namespace Common::Core {

using Loading::New::Loader;
using Loading::New::LoaderInterface;
using Loading::New::PopupLoader;

void FoundationScenes::Register() {
  Engine::SceneManager::Register(kStartupSceneName, static_cast<int>(App::Scenes::Init), BuildStartupScene);
  Engine::SceneManager::Register(App::kMemoryFlushSceneName, App::GetSceneIndex(App::Scenes::MemoryFlush),
                                 BuildMemoryFlushScene);
}

void FoundationScenes::BuildStartupScene(Engine::Scene& scene) {
  Engine::GameObject* startup = scene.CreateRoot("AppStartup");
  startup->AddComponent<Common::Streaming::AppStartup>();
  startup->AddComponent<Common::Init::FullGameResponder>();
  startup->AddComponent<Common::Init::MemoryCheck>();
  startup->AddComponent<AppOrientation>();
  startup->AddComponent<Android::PermissionManager>();

  BuildLoader(scene);

  Engine::GameObject* popups = scene.CreateRoot("PopupLoader");
  auto* popupLoader = popups->AddComponent<PopupLoader>();
  popupLoader->contentParent = popups->CreateChild("Content");
  popupLoader->raycastBlocker = popups->CreateChild("RaycastBlocker");
}

Engine::GameObject* FoundationScenes::BuildLoader(Engine::Scene& scene) {
  Engine::GameObject* loaderObject = scene.CreateRoot("Loader");
  loaderObject->AddComponent<Loader>();
  auto* screen = loaderObject->AddComponent<LoaderInterface>();
  Engine::GameObject* panel = loaderObject->CreateChild("LoadingPanel");
  screen->trackedPanel = panel;
  screen->goldSpanBar = panel->CreateChild("GoldSpanBar");
  screen->progressBarObj = panel->CreateChild("ProgressBar");
  screen->progressBarObj->SetActive(false);
  panel->SetActive(false);
  return loaderObject;
}

void FoundationScenes::BuildMemoryFlushScene(Engine::Scene&) {}

}  // namespace Common::Core
