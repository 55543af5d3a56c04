/*
 * Routes three header buttons to scene loads or to the hub's own views. The handlers are bound on
 * enable and dropped together on disable, so enabling again does not stack a second set.
 */
#include "hub/accounts/MotherHeaderController.h"

#include "engine/core/SceneManager.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "hub/accounts/BurgerMenuController.h"
#include "hub/universal/Mother.h"

namespace Common::Mother::Redesign {

using CoreApp = Common::Core::App;
using Common::Core::Loading::New::Loader;

void MotherHeaderController::OnEnable() {
  bindings_.Bind(settingsBtn, [this] { SettingsPressed(); });
  bindings_.Bind(menuBtn, [this] { MenuPressed(); });
  bindings_.Bind(logoBtn, [this] { LogoPressed(); });
}

void MotherHeaderController::OnDisable() {
  bindings_.Clear();
}

void MotherHeaderController::SettingsPressed() { Loader::LoadAdditiveScene(Loader::AdditiveSceneType::Settings, false, {}); }

void MotherHeaderController::MenuPressed() { Universal::App::BurgerMenuController::Open(); }

// What the logo does depends on the active scene's name. In the hub it returns even when the games
// view is already closed or no hub instance exists, so the hub is never reloaded over itself; with
// no active scene it falls through to the load.
void MotherHeaderController::LogoPressed() {
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  if (active && active->name() == CoreApp::GetScene(CoreApp::Scenes::Mother)) {
    Universal::App::Mother* root = Universal::App::Mother::Instance();
    if (root && root->GamesViewOpen()) root->SetGamesOpen(false);
    return;
  }
  Loader::LoadMotherScene(CoreApp::Scenes::Mother, false);
}

}  // namespace Common::Mother::Redesign
