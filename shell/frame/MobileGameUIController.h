#pragma once
// MobileGameUIController: the phone form of the game frame. No footer of its own: the content reaches down over
// the footer's place, and the game is centred in it. On a screen too narrow for full screen the table is laid out
// for the content's area (under the bar), not for the whole screen's shape.
#include "shell/frame/GameUIController.h"

namespace Common::Mother::Universal::Game {

class MobileGameUIController : public GameUIController {
 public:
  UIMode GetUIMode() override { return UIMode::Mobile; }
  float GetFooterHeight() override { return 0; }
  float GetContentAreaHeight() override;
  void SizeGame() override;
};

}  // namespace Common::Mother::Universal::Game
