/*
 * Assigns two panel slots. The scaling slot looks its manager up on every call, so it can be
 * filled before a manager exists and does nothing without one.
 */
#include "shell/ShellPanelHooks.h"

#include "shell/frame/InGameUIHooks.h"
#include "shell/header/HouseBannerController.h"
#include "shell/scaling/MobileGameScalingManager.h"

namespace Common::Core::AppUI::ShellPanelHooks {

void Install() {
  InGameUIHooks::panels.TrainingOrPaytablesOpened = &HouseBannerController::TrainingOrPaytablesOpened;
  InGameUIHooks::panels.InitialiseMobileScaling = [] {
    if (auto* scaling = Common::Mobile::Core::AppUI::MobileGameScalingManager::_instance()) scaling->Initialise();
  };
}

}  // namespace Common::Core::AppUI::ShellPanelHooks
