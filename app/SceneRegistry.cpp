#include "app/SceneRegistry.h"

#include "app/CardGalleryScene.h"
#include "app/SampleScene.h"

#include "backend/APIInterface.h"
#include "backend/AnalyticsSender.h"
#include "backend/AppleLoginSystem.h"
#include "backend/BackendHooks.h"
#include "backend/Connection.h"
#include "backend/FacebookLoginSystem.h"
#include "backend/FirebaseConfig.h"
#include "backend/FirebaseDatabase.h"
#include "backend/FirebaseListener.h"
#include "backend/FirebaseLogger.h"
#include "backend/FirebaseManager.h"
#include "backend/NotificationManager.h"
#include "backend/NotificationScheduler.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "poker/core/DealingSystem.h"
#include "poker/core/GameStateManagerBehaviour.h"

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
// connection check, and the services that stay for the run: the social logins, the come-back notifications, the
// analytics channels, the remote configuration and the cloud profile. The logger and the remote configuration
// come before the manager, so both hear its ready signal.
void BuildStartupScene(Engine::Scene& scene) {
  Common::Core::FoundationScenes::BuildStartupScene(scene);
  Engine::GameObject* facade = scene.CreateRoot("APIInterface");
  facade->AddComponent<Common::Core::API::APIInterface>();
  facade->AddComponent<Common::Core::API::FacebookLoginSystem>();
  facade->AddComponent<Common::Core::API::Apple::AppleLoginSystem>();
  facade->AddComponent<Common::Core::Notifications::NotificationManager>();
  facade->AddComponent<Common::Core::Notifications::NotificationScheduler>();
  facade->AddComponent<Common::Firebase::FirebaseLogger>();
  facade->AddComponent<Common::Firebase::FirebaseConfig>();
  facade->AddComponent<Common::Firebase::FirebaseListener>();
  facade->AddComponent<Common::Firebase::FirebaseDatabase>();
  facade->AddComponent<Common::Firebase::FirebaseManager>();
  facade->AddComponent<Common::Init::AnalyticsSender>();
}

// The start-up and the loader reach the backend client through their hooks.
void WireBackend() {
  using namespace Common::Core::API;
  AppHooks::backend.Initialise = &APIInterface::Initialise;
  AppHooks::backend.PollNetwork = &Connection::PollNetwork;
  AppHooks::backend.GetPointsSinceLastPost = &PlayerPointsAPI::GetPointsSinceLastPost;
  AppHooks::backend.PostStats = &PlayerPointsAPI::PostStats;
  AppHooks::backend.PushGame = [](Common::Core::Game game) { Persistence::GameHistory().PushGame(game); };
  AppHooks::backend.SetActiveScene = &Common::Firebase::FirebaseListener::SetActiveScene;

  // The score post reaches the round engine, which sits above the backend, through the backend's round hooks.
  using Manager = Poker::GameStateManagerBehaviour;
  BackendHooks::round.GetGameWinnings = [] {
    Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance();
    return dealer != nullptr ? dealer->GetGameWinnings(false) : 0;
  };
  BackendHooks::round.SetTrackedCash = &Manager::SetTrackedCash;
  BackendHooks::round.ActivateOfflineCredits = &Manager::ActivateOfflineCredits;
  BackendHooks::round.IsWaitingForDealPending = [] {
    return Manager::GetPendingStateType() == Poker::GameStateType::WaitingForDeal;
  };
  BackendHooks::round.FinishCustomState = &Manager::FinishCustomState;
}

}  // namespace

void RegisterAll() {
  // Build index 0 is the scene the app opens with (it loads the hub, 1, through the memory-flush scene, 3).
  Common::Core::FoundationScenes::Register();
  Engine::SceneManager::Register(kStartupScene, static_cast<int>(App::Scenes::Init), BuildStartupScene);
  Engine::SceneManager::Register(App::kMotherSceneName, App::GetSceneIndex(App::Scenes::Mother), BuildHubStandIn);
  Engine::SceneManager::Register(SampleScene::kName, -1, SampleScene::Build);
  Engine::SceneManager::Register(CardGalleryScene::kName, -1, CardGalleryScene::Build);
  WireBackend();
}

}  // namespace SceneRegistry
