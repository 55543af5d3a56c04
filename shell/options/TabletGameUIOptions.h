#pragma once
// TabletGameUIOptions: the tablet options panel: the base's buttons and a full-screen button, shown only for a
// Standard game (which on a tablet means no game is active) and doing nothing when pressed.
//
// Our desktop form also offers the leaderboard in a window, as the phone panel does: its strip needs a table's
// width, and no band of every table is free for it (the band under the main hand holds some tables' win lines,
// nags and prompts). The LEADERBOARD button stands where SIGN IN and SIGN UP stand for a visitor, since the
// leaderboard is a signed-in player's; its window closes with the others.
#include "shell/options/GameUIOptions.h"

namespace Common::Mother::Universal::Game {

class TabletGameUIOptions : public GameUIOptions {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> fullScreenBtn;
  Engine::Ref<Engine::Button> leaderBtn;
  Engine::Ref<Engine::GameObject> leaderboard;  // the leaderboard window

  void UpdateAvailableOptions(UserAccessLevel level) override;
  void CloseAllWindows() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
};

}  // namespace Common::Mother::Universal::Game
