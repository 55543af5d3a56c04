#include "app/SceneRegistry.h"

#include "app/InGameFrameWiring.h"
#include "backend/APIEndpoints.h"
#include "engine/core/SceneManager.h"
#include "foundation/AppHooks.h"
#include "foundation/catalogue/GameConfig.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/AppStartup.h"
#include "shell/GameUIScene.h"
#include "shell/InGameUIScene.h"

namespace SceneRegistry {

// The in-game frames are scenes added over a game, so opened by name they come over the table the hub would put
// under them: the older frame and its phone form have scenes of their own with Glendor under them, and the newer
// frame comes as the hub opens a game in it (the app starts, then loads Glendor in the frame instead of the hub).
std::string SceneToOpen(const std::string& asked) {
  if (asked == Common::Core::AppUI::InGameUIScene::kName) return SceneRegistry::kOlderFramePreview;
  if (asked == Common::Core::AppUI::InGameUIScene::kPhoneName) return SceneRegistry::kOlderPhoneFramePreview;
  if (asked == Common::Mother::Universal::Game::GameUIScene::kName) {
    Common::Streaming::AppStartup::OpenFirstScene = [] {
      using Common::Core::AppHooks;
      using Common::Core::Loading::New::Loader;
      using Common::Mother::Redesign::App::GameConfig;
      if (GameConfig* glendor = AppHooks::Call(AppHooks::hub.FindGame, static_cast<GameConfig*>(nullptr),
                                               Common::Core::Game::QVGlendorDraw)) {
        Loader::LoadGame(*glendor);
      } else {
        Loader::LoadMotherScene(Common::Core::App::Scenes::Mother, false);
      }
    };
    return SceneRegistry::kStartupScene;
  }
  if (IsKenoScene(asked) && Common::Core::API::APIEndpoints::HasBackend()) {
    Common::Streaming::AppStartup::OpenFirstScene = [asked] { Engine::SceneManager::LoadScene(asked); };
    return SceneRegistry::kStartupScene;
  }
  return asked;
}

bool OpensAsPhone(const std::string& asked) {
  return asked == Common::Core::AppUI::InGameUIScene::kPhoneName || asked == kOlderPhoneFramePreview;
}

}  // namespace SceneRegistry
