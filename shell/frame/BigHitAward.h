#pragma once
// BigHitAward: how both game frames (InGameUIManager and GameUIController) hand a big hit on. The big-win pop-up
// takes the picture and then posts the hit through the shell's PostBigHit slot; without a pop-up in the scene
// there is no picture to take, and the frame posts the hit at once so it is still the player's.
#include <functional>

#include "foundation/bigwin/BigWinInterface.h"

namespace Common::Mother::Universal::Game {

class BigHitAward {
 public:
  // A hit of the round total: to the pop-up, or through `post` (the frame's PostBigHit) without one.
  static void Award(int winnings, bool debug, const std::function<void(const Common::UI::BigWinInfo&)>& post);
  // The backend post of the hit, under the menu's game identifier.
  static void Post(const Common::UI::BigWinInfo& info, bool widescreen);
};

}  // namespace Common::Mother::Universal::Game
