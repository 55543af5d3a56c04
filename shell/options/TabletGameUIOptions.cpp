/*
 * Adds a leaderboard window and a full-screen button to the base panel, showing the first to
 * registered players and the second at the standard game size.
 */
#include "shell/options/TabletGameUIOptions.h"

namespace Common::Mother::Universal::Game {

void TabletGameUIOptions::OnEnable() {
  GameUIOptions::OnEnable();
  clicks_.Bind(fullScreenBtn, [] {});
  clicks_.Bind(leaderBtn, [this] { ToggleWindow(leaderboard.Get()); });
}

void TabletGameUIOptions::OnDisable() {
  GameUIOptions::OnDisable();
}

void TabletGameUIOptions::UpdateAvailableOptions(UserAccessLevel level) {
  GameUIOptions::UpdateAvailableOptions(level);
  Show(fullScreenBtn, GameUIController::Size() == GameUIController::GameSize::Standard);
  Show(leaderBtn, level != UserAccessLevel::Anon);
}

void TabletGameUIOptions::CloseAllWindows() {
  GameUIOptions::CloseAllWindows();
  // ToggleWindow reaches this override, so opening the paytables also closes the leaderboard.
  if (leaderboard) leaderboard->SetActive(false);
}

}  // namespace Common::Mother::Universal::Game
