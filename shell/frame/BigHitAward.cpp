/*
 * Sends a big hit down one of two paths, the pop-up or the caller's post function, and holds the
 * backend call that such a post can use.
 */
#include "shell/frame/BigHitAward.h"

#include "backend/APIInterface.h"
#include "shell/menu/GameMenu.h"

namespace Common::Mother::Universal::Game {

void BigHitAward::Award(int winnings, bool debug, const std::function<void(const Common::UI::BigWinInfo&)>& post) {
  Common::UI::BigWinInfo info;
  info.winnings = winnings;
  info.debug = debug;
  if (Common::UI::BigWinInterface* popup = Common::UI::BigWinInterface::Instance()) {
    popup->OnBigWinAwarded(info, 0);
  } else {
    // The info carries no picture from here. The function must not be empty, as calling an empty
    // std::function throws.
    post(info);
  }
}

void BigHitAward::Post(const Common::UI::BigWinInfo& info, bool widescreen) {
  Common::Core::API::APIInterface::PostBigHitScreenshot(info.base64Screenshot,
                                                        Common::Core::UI::GameMenu::GetGameIdentifier(), widescreen,
                                                        info.winnings, info.debug);
}

}  // namespace Common::Mother::Universal::Game
