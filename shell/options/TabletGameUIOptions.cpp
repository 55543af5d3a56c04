#include "shell/options/TabletGameUIOptions.h"

namespace Common::Mother::Universal::Game {

void TabletGameUIOptions::OnEnable() {
  GameUIOptions::OnEnable();
  clicks_.Bind(fullScreenBtn, [] {});
}

void TabletGameUIOptions::OnDisable() {
  GameUIOptions::OnDisable();
}

void TabletGameUIOptions::UpdateAvailableOptions(UserAccessLevel level) {
  GameUIOptions::UpdateAvailableOptions(level);
  Show(fullScreenBtn, GameUIController::Size() == GameUIController::GameSize::Standard);
}

}  // namespace Common::Mother::Universal::Game
