#include "app/HubPanelWiring.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "hub/panels/PanelServices.h"
#include "keno/core/KenoGameStateManager.h"
#include "poker/core/DealingSystem.h"
#include "shell/info/GameInfoManager.h"
#include "shell/menu/GameMenu.h"
#include "shell/menu/GameMenuTab.h"
#include "shell/mobile/MobileAboutPanel.h"
#include "shell/mobile/MobileAccountPanel.h"

namespace SceneRegistry {

void WireHubPanels() {
  using Common::Mother::PanelServices;
  using Menu = Common::Core::UI::GameMenu;
  PanelServices::HideGameInfo = [] {
    if (auto* info = Common::Core::UI::GameInfoManager::instance()) info->Hide();
  };
  PanelServices::HasAccountPanel = [] { return Common::Mobile::Core::UI::MobileAccountPanel::Instance() != nullptr; };
  PanelServices::OpenAccountPanel = [] {
    if (auto* panel = Common::Mobile::Core::UI::MobileAccountPanel::Instance()) panel->Open();
  };
  PanelServices::HasAboutPanel = [] { return Common::Mobile::Core::UI::MobileAboutPanel::Instance() != nullptr; };
  PanelServices::OpenAboutPanel = [] {
    if (auto* panel = Common::Mobile::Core::UI::MobileAboutPanel::Instance()) panel->Open();
  };
  PanelServices::CloseAboutPanel = [] {
    if (auto* panel = Common::Mobile::Core::UI::MobileAboutPanel::Instance()) panel->Close();
  };
  PanelServices::GameMenuTabGrids = [] {
    std::vector<Engine::GridLayoutGroup*> grids;
    if (Menu* menu = Menu::GetInstance())
      for (const auto& tab : menu->gameTypeTabs) grids.push_back(tab ? tab->GetComponent<Engine::GridLayoutGroup>() : nullptr);
    return grids;
  };
  PanelServices::GameMenuGame = []() -> std::optional<Common::Core::Game> {
    if (Menu* menu = Menu::GetInstance()) return menu->gameType;
    return std::nullopt;
  };
  PanelServices::KenoGame = []() -> std::optional<Common::Core::Game> {
    if (Keno::KenoGameStateManager* keno = Keno::KenoGameStateManager::Instance()) return keno->game;
    return std::nullopt;
  };
  PanelServices::HasDealingSystem = [] { return Poker::DealingSystem::GetInstance() != nullptr; };
}

}  // namespace SceneRegistry
