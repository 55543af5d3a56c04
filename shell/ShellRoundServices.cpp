#include "shell/ShellRoundServices.h"

#include "foundation/startup/FullGameResponder.h"
#include "shell/frame/GameUIController.h"
#include "shell/menu/GameMenu.h"
#include "shell/options/MobileGameUIOptions.h"
#include "shell/standalone/StandaloneGameCreator.h"

namespace Common::Mother::Universal::Game {

bool ShellRoundServices::HasGameUIController() { return GameUIController::Exists(); }

bool ShellRoundServices::IsTrackingPlay() {
  return GameUIController::CurrentPlayMode == GameUIController::PlayMode::Tracking;
}

bool ShellRoundServices::IsOnlineMode() { return GameUIController::IsOnlineMode; }

int ShellRoundServices::GetGameIdentifier() { return Common::Core::UI::GameMenu::GetGameIdentifier(); }

bool ShellRoundServices::IsFullApp() { return Common::Init::FullGameResponder::IsFullGame(); }

bool ShellRoundServices::IgnoreRaycasts() { return RoundServices::IgnoreRaycasts() || MobileGameUIOptions::Open(); }

bool ShellRoundServices::IsTabletGameFrame() {
  GameUIController* frame = GameUIController::Instance();
  return frame != nullptr && frame->GetUIMode() == GameUIController::UIMode::Tablet &&
         !Common::Core::UI::StandaloneGameCreator::Exists();
}

}  // namespace Common::Mother::Universal::Game
