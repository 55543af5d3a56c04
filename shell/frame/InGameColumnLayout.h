#pragma once
// InGameColumnLayout: the column layout of the older game frame (InGameUIManager), whose header panel stands
// where the draw tables' trainer panel shows in training play. That frame sets its play mode in many places
// (its buttons, the trainer's exit, a sign-out, a sales staff's demonstration) and raises no event for it, so the
// layout reads the mode once a frame, after the updates, and lays the column out again when it changed.
#include "shell/frame/FrameColumnLayout.h"

namespace Common::Core::AppUI {

class InGameColumnLayout : public Common::Mother::Universal::Game::FrameColumnLayout {
 protected:
  bool TrainingPlay() const override;
  void LateUpdate() override { Refresh(); }
};

}  // namespace Common::Core::AppUI
