#include "app/SceneRegistry.h"

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "backend/UserAPI.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/AppHooks.h"
#include "foundation/startup/App.h"
#include "hub/HubScene.h"
#include "poker/core/RoundAppHooks.h"

namespace SceneRegistry {

namespace {

using Common::Core::App;
using Common::Core::AppHooks;

// The start-up scene also carries the backend facade, whose object keeps the request transport and the
// connection check, and the hub's game catalogue, which lives for the whole run.
void BuildStartupScene(Engine::Scene& scene) {
  Common::Core::FoundationScenes::BuildStartupScene(scene);
  scene.CreateRoot("APIInterface")->AddComponent<Common::Core::API::APIInterface>();
  Common::Mother::HubScene::AddToStartupScene(scene);
}

// The start-up and the loader reach the backend client through their hooks.
void WireBackend() {
  AppHooks::backend.Initialise = &Common::Core::API::APIInterface::Initialise;
  AppHooks::backend.PollNetwork = &Common::Core::API::Connection::PollNetwork;
  AppHooks::backend.OnLoginEvent = [] { return &Common::Core::API::UserAPI::onLogin; };
  AppHooks::backend.OnLogoutEvent = [] { return &Common::Core::API::UserAPI::onLogout; };
}

}  // namespace

void RegisterAll() {
  // Build index 0 is the scene the app opens with (it loads the hub, 1, through the memory-flush scene, 3).
  Common::Core::FoundationScenes::Register();
  Engine::SceneManager::Register(kStartupScene, static_cast<int>(App::Scenes::Init), BuildStartupScene);
  Common::Mother::HubScene::Register();
  WireBackend();
  Common::Mother::HubScene::InstallHooks();
  // The idle time-out and the app-wide services tell the round's states apart through the round's own answers.
  Poker::RoundAppHooks::Install();
}

}  // namespace SceneRegistry
