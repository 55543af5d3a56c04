#pragma once
// PanelServices: what the side bar, the settings panels, the photo panel, the layout adjusters and the sales
// edition need of the in-game shell and the poker and keno engines, which sit beside the hub and may not be
// included from it. app/ fills each slot with the operation named beside it; tests fill them with recorders.
// An empty slot is a service that is not there (no game scene loaded): it does nothing and answers the value
// written beside it. The slots are cleared by a statics reset.
#include <functional>
#include <optional>
#include <vector>

#include "foundation/catalogue/Game.h"

namespace Engine {
class GridLayoutGroup;
}

namespace Common::Mother {

class PanelServices {
 public:
  // GameInfoManager::Hide: hides the about-this-game panel of a game scene. Empty: nothing.
  static std::function<void()> HideGameInfo;
  // MobileAccountPanel::Instance exists / its MobilePanel::Open. Empty: no panel.
  static std::function<bool()> HasAccountPanel;
  static std::function<void()> OpenAccountPanel;
  // MobileAboutPanel::Instance exists / Open / Close. Empty: no panel.
  static std::function<bool()> HasAboutPanel;
  static std::function<void()> OpenAboutPanel;
  static std::function<void()> CloseAboutPanel;
  // The grid layouts of GameMenu::GetInstance()->gameTypeTabs, one entry per tab (nullptr for a tab without
  // one). Empty: no in-game menu, no tabs.
  static std::function<std::vector<Engine::GridLayoutGroup*>()> GameMenuTabGrids;
  // GameMenu::GetInstance()->gameType; nullopt without an in-game menu. Empty: nullopt.
  static std::function<std::optional<Common::Core::Game>()> GameMenuGame;
  // KenoGameStateManager's game; nullopt without a keno machine. Empty: nullopt.
  static std::function<std::optional<Common::Core::Game>()> KenoGame;
  // DealingSystem::Instance exists (a poker game scene). Empty: false.
  static std::function<bool()> HasDealingSystem;

  static bool Has(const std::function<bool()>& slot) { return slot && slot(); }
  static void Run(const std::function<void()>& slot) {
    if (slot) slot();
  }
};

}  // namespace Common::Mother
