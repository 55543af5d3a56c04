/*
 * Connects the free-game button to the game loader while enabled. The loader is looked up at each
 * press, so a press without one does nothing.
 */
#include "hub/rewrite/MotherGamesAnonController.h"

#include "engine/core/GameObject.h"
#include "hub/rewrite/GameLoader.h"

namespace Common::Mother::Rewrite {

void MotherGamesAnonController::OnEnable() {
  if (playFreeGameBtn) pressed_ = playFreeGameBtn->onClick.AddListener([] {
    if (GameLoader* loader = GameLoader::Instance()) loader->LoadFreeGame();
  });
}

void MotherGamesAnonController::OnDisable() {
  if (playFreeGameBtn) playFreeGameBtn->onClick.RemoveListener(pressed_);
  pressed_ = {};
}

}  // namespace Common::Mother::Rewrite
