#include "shell/ShellPanelHooks.h"

#include "shell/frame/InGameUIHooks.h"
#include "shell/frame/InGameUIManager.h"
#include "shell/header/HouseBannerController.h"
#include "shell/layout/GameTransformData.h"
#include "shell/menu/GlassManager.h"
#include "shell/paytables/CustomPaysInterface.h"
#include "shell/scaling/MobileGameScalingManager.h"

namespace Common::Core::AppUI::ShellPanelHooks {

void Install() {
  using Common::Core::UI::CustomPaysInterface;
  using Common::Core::UI::GlassManager;
  InGameUIHooks::panels.GetGameSprite = [](std::function<void(std::optional<std::string>)> done) {
    GlassManager* glass = GlassManager::instance();
    if (glass == nullptr) {
      done(std::nullopt);
      return;
    }
    glass->GetGameSprite([done](Engine::Sprite sprite) {
      done(sprite ? std::optional<std::string>(sprite.name) : std::nullopt);
    });
  };
  InGameUIHooks::panels.ShowCustomPays = [](bool show) {
    if (CustomPaysInterface* chooser = CustomPaysInterface::Instance()) chooser->ShowInterface(show);
  };
  InGameUIHooks::panels.ResetCustomPays = [] {
    if (CustomPaysInterface* chooser = CustomPaysInterface::Instance()) chooser->Reset();
  };
  InGameUIHooks::panels.TrainingOrPaytablesOpened = &HouseBannerController::TrainingOrPaytablesOpened;
  InGameUIHooks::panels.InitialiseMobileScaling = [] {
    if (auto* scaling = Common::Mobile::Core::AppUI::MobileGameScalingManager::_instance()) scaling->Initialise();
  };
  InGameUIHooks::panels.GetMobileGameTransform = [](Common::Core::Game game) {
    const Common::Core::UI::GamePositionData data = Common::Core::UI::GameTransformData::GetGamePositionData(game);
    return std::optional<InGameUIHooks::Panels::MobileTransform>({data.mobileGamePosition, data.mobileGameScale});
  };
  CustomPaysInterface::CurrentGame = [] {
    InGameUIManager* frame = InGameUIManager::GetInstance();
    return frame != nullptr ? frame->CurrentGame() : Common::Core::Game::Null;
  };
  CustomPaysInterface::ClosePaytablesMode = [] {
    if (InGameUIManager* frame = InGameUIManager::GetInstance()) frame->ClosePaytablesMode();
  };
}

}  // namespace Common::Core::AppUI::ShellPanelHooks
