#pragma once
// TabletGameUIOptions: the tablet options panel: the base's buttons and a full-screen button, shown only for a
// Standard game (which on a tablet means no game is active) and doing nothing when pressed.
#include "shell/options/GameUIOptions.h"

namespace Common::Mother::Universal::Game {

class TabletGameUIOptions : public GameUIOptions {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> fullScreenBtn;

  void UpdateAvailableOptions(UserAccessLevel level) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
};

}  // namespace Common::Mother::Universal::Game
