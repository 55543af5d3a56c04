#include "app/SceneRegistry.h"

#include "app/CardGalleryScene.h"

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "poker/core/CardSpriteAtlasBinding.h"
#include "poker/games/draw/DrawPokerScenes.h"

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
  Engine::UI::NewButton(canvas, "PlayGlendor", "ui_button_green", "PLAY GLENDOR DRAW POKER",
                        Engine::UI::At(0, -140, 460, 80),
                        [] { Common::Core::Loading::New::Loader::LoadScene(Poker::Draw::kGlendorRoot, false); },
                        {.size = 26, .style = Engine::FontStyle::Bold, .shadow = true});
}

// The start-up scene also carries the backend facade, whose object keeps the request transport and the
// connection check.
void BuildStartupScene(Engine::Scene& scene) {
  Common::Core::FoundationScenes::BuildStartupScene(scene);
  scene.CreateRoot("APIInterface")->AddComponent<Common::Core::API::APIInterface>();
}

// The start-up and the loader reach the backend client through their hooks.
void WireBackend() {
  AppHooks::backend.Initialise = &Common::Core::API::APIInterface::Initialise;
  AppHooks::backend.PollNetwork = &Common::Core::API::Connection::PollNetwork;
}

// The loader asks the card keeper for the atlases a game needs; the keeper is made on the first request.
void WireCardAtlases() {
  using Poker::CardSpriteAtlasBinding;
  Poker::CardSpriteAtlasBinding::RegisterAtlases();
  auto load = [](void (*how)(std::function<void()>)) {
    return [how](std::function<void()> done) {
      if (CardSpriteAtlasBinding::Instance() == nullptr) CardSpriteAtlasBinding::CreateInstance();
      how(std::move(done));
    };
  };
  AppHooks::cardAtlases.LoadSpinCards = load(&CardSpriteAtlasBinding::LoadYorrelCards);
  AppHooks::cardAtlases.LoadMainCards = load(&CardSpriteAtlasBinding::LoadMainCards);
  AppHooks::cardAtlases.LoadMiniCards = load(&CardSpriteAtlasBinding::LoadMiniCards);
  AppHooks::cardAtlases.LoadWildsCards = load(&CardSpriteAtlasBinding::LoadWildsCards);
  AppHooks::cardAtlases.UnloadCards = &CardSpriteAtlasBinding::UnloadCards;
}

}  // namespace

void RegisterAll() {
  // Build index 0 is the scene the app opens with (it loads the hub, 1, through the memory-flush scene, 3).
  Common::Core::FoundationScenes::Register();
  Engine::SceneManager::Register(kStartupScene, static_cast<int>(App::Scenes::Init), BuildStartupScene);
  Engine::SceneManager::Register(App::kMotherSceneName, App::GetSceneIndex(App::Scenes::Mother), BuildHubStandIn);
  Engine::SceneManager::Register(CardGalleryScene::kName, -1, CardGalleryScene::Build);
  Poker::Draw::RegisterScenes();
  WireBackend();
  WireCardAtlases();
}

}  // namespace SceneRegistry
