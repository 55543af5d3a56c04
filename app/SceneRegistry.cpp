#include "app/SceneRegistry.h"

#include "app/CardGalleryScene.h"
#include "app/SampleScene.h"

#include "backend/APIInterface.h"
#include "backend/AppleLoginSystem.h"
#include "backend/Connection.h"
#include "backend/FacebookLoginSystem.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/UserAPI.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "keno/core/KenoAppHooks.h"
#include "keno/games/classic/KenoClassicScene.h"
#include "poker/core/RoundAppHooks.h"

namespace SceneRegistry {

namespace {

using Common::Core::App;
using Common::Core::AppHooks;

// Stands in for the hub until the hub app has its own scene: it shows that start-up has arrived at the hub.
class HubStandIn : public Engine::Behaviour {
 protected:
  void Start() override { Engine::Log::Info("At the hub: ", App::MotherScene()); }
};

void BuildHubStandIn(Engine::Scene& scene) {
  Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Mother");
  canvas->AddComponent<HubStandIn>();
  Engine::UI::NewImage(canvas, "Background", "ui_felt", Engine::UI::Fill());
  Engine::UI::NewText(canvas, "Title", "<b>QUENDRAL</b>", Engine::UI::At(0, 60, 900, 100),
                      {.size = 64, .color = Engine::Color::FromBytes(255, 215, 90), .shadow = true});
  Engine::UI::NewText(canvas, "Note", "The game lists of the hub open here.", Engine::UI::At(0, -30, 900, 50),
                      {.size = 26});
  Engine::UI::NewButton(canvas, "PlaySample", "ui_button_green", "PLAY THE DEMO TABLE",
                        Engine::UI::At(0, -140, 420, 80),
                        [] { Common::Core::Loading::New::Loader::LoadScene(SampleScene::kName, false); },
                        {.size = 26, .style = Engine::FontStyle::Bold, .shadow = true});
}

// The start-up scene also carries the backend facade, whose object keeps the request transport and the
// connection check, and the two social logins, which stay for the run.
void BuildStartupScene(Engine::Scene& scene) {
  Common::Core::FoundationScenes::BuildStartupScene(scene);
  Engine::GameObject* facade = scene.CreateRoot("APIInterface");
  facade->AddComponent<Common::Core::API::APIInterface>();
  facade->AddComponent<Common::Core::API::FacebookLoginSystem>();
  facade->AddComponent<Common::Core::API::Apple::AppleLoginSystem>();
}

// The start-up and the loader reach the backend client through their hooks.
void WireBackend() {
  using namespace Common::Core::API;
  AppHooks::backend.Initialise = &APIInterface::Initialise;
  AppHooks::backend.PollNetwork = &Connection::PollNetwork;
  AppHooks::backend.GetPointsSinceLastPost = &PlayerPointsAPI::GetPointsSinceLastPost;
  AppHooks::backend.PostStats = &PlayerPointsAPI::PostStats;
  AppHooks::backend.PushGame = [](Common::Core::Game game) { Persistence::GameHistory().PushGame(game); };
  AppHooks::backend.OnLoginEvent = [] { return &UserAPI::onLogin; };
  AppHooks::backend.OnLogoutEvent = [] { return &UserAPI::onLogout; };
  AppHooks::backend.PostUserDetailsRequest = &UserAPI::PostUserDetailsRequest;
  AppHooks::backend.LogOut = &UserAPI::LogOut;
  AppHooks::backend.UserConfirmedEmail = [] { return APIInterface::GetUser().UserConfirmedEmail(); };
  AppHooks::backend.GetVkey = &UserAPI::GetVkey;
}

}  // namespace

void RegisterAll() {
  // Build index 0 is the scene the app opens with (it loads the hub, 1, through the memory-flush scene, 3).
  Common::Core::FoundationScenes::Register();
  Engine::SceneManager::Register(kStartupScene, static_cast<int>(App::Scenes::Init), BuildStartupScene);
  Engine::SceneManager::Register(App::kMotherSceneName, App::GetSceneIndex(App::Scenes::Mother), BuildHubStandIn);
  Engine::SceneManager::Register(SampleScene::kName, -1, SampleScene::Build);
  Engine::SceneManager::Register(CardGalleryScene::kName, -1, CardGalleryScene::Build);
  Engine::SceneManager::Register(Keno::Classic::KenoClassicScene::kName, -1, Keno::Classic::KenoClassicScene::Build);
  WireBackend();
  // The idle time-out and the app-wide services tell the round's states apart through the round's own answers.
  Poker::RoundAppHooks::Install();
  Keno::KenoAppHooks::Install();
}

}  // namespace SceneRegistry
