#include "shell/options/TabletGameUIOptions.h"

namespace Common::Mother::Universal::Game {

void TabletGameUIOptions::OnEnable() {
  GameUIOptions::OnEnable();
  if (fullScreenBtn) fullScreenHandle_ = fullScreenBtn->onClick.AddListener([] {});
}

void TabletGameUIOptions::OnDisable() {
  GameUIOptions::OnDisable();
  if (fullScreenBtn) fullScreenBtn->onClick.RemoveListener(fullScreenHandle_);
}

void TabletGameUIOptions::UpdateAvailableOptions(UserAccessLevel level) {
  GameUIOptions::UpdateAvailableOptions(level);
  Show(fullScreenBtn, GameUIController::Size() == GameUIController::GameSize::Standard);
}

}  // namespace Common::Mother::Universal::Game
