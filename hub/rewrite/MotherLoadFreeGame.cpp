/*
 * Makes the Button on its own object load the free game while enabled. An object without a Button
 * binds nothing, and the handle is cleared on disable in either case.
 */
#include "hub/rewrite/MotherLoadFreeGame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/startup/App.h"
#include "hub/rewrite/GameLoader.h"

namespace Common::Mother::Rewrite {

void MotherLoadFreeGame::OnEnable() {
  if (auto* button = GetComponent<Engine::Button>()) pressed_ = button->onClick.AddListener([] {
    if (GameLoader* loader = GameLoader::Instance()) loader->LoadGame(Common::Core::App::FreeGame);
  });
}

void MotherLoadFreeGame::OnDisable() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.RemoveListener(pressed_);
  pressed_ = {};
}

}  // namespace Common::Mother::Rewrite
