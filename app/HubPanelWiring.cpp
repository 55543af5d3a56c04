/*
 * Fills static function slots of the hub panels, the phone header and the game menu with lambdas
 * that reach the shell, keno, poker and club objects. The lambdas look their object up at the
 * moment of the call, so the wiring can run before any of those objects exist and still follows
 * one that is replaced later. A missing object turns an action into nothing and a question into a
 * negative or empty answer. The sales edition's background colour is different: it is assigned
 * once, when the wiring runs.
 */
#include "app/HubPanelWiring.h"

#include "community/club/PlayersClubRedeemablesInterface.h"
#include "community/legacyclub/RedeemPointsInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "hub/panels/MobileSideBarInterface.h"
#include "hub/panels/PanelServices.h"
#include "hub/rewrite/Mother.h"
#include "hub/sales/OrvixGameManager.h"
#include "engine/ui/Image.h"
#include "keno/core/KenoGameStateManager.h"
#include "poker/core/dealing/DealingSystem.h"
#include "shell/header/MobileGameUIController.h"
#include "shell/info/GameInfoManager.h"
#include "shell/menu/GameMenu.h"
#include "shell/menu/GameMenuTab.h"
#include "shell/mobile/MobileAboutPanel.h"
#include "shell/mobile/MobileAccountPanel.h"

namespace SceneRegistry {

// Slots are assigned, not added to, so running this twice leaves one handler in each.
void WireHubPanels() {
  using Common::Mother::PanelServices;
  using Menu = Common::Core::UI::GameMenu;
  PanelServices::HideGameInfo = [] {
    if (auto* info = Common::Core::UI::GameInfoManager::instance()) info->Hide();
  };
  // Opening without a panel does nothing and reports nothing, so a caller that needs a fallback
  // has to ask this first.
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
    // A tab slot that is empty still adds a null, so the position in the list stays the tab's
    // index in gameTypeTabs. Callers must expect null entries, and an empty list when there is no
    // menu.
    if (Menu* menu = Menu::GetInstance())
      for (const auto& tab : menu->gameTypeTabs) grids.push_back(tab ? tab->GetComponent<Engine::GridLayoutGroup>() : nullptr);
    return grids;
  };
  // No menu gives nullopt, which stays distinct from any game value. The return type is spelled
  // out because the two returns have different types and could not be deduced.
  PanelServices::GameMenuGame = []() -> std::optional<Common::Core::Game> {
    if (Menu* menu = Menu::GetInstance()) return menu->gameType;
    return std::nullopt;
  };
  PanelServices::KenoGame = []() -> std::optional<Common::Core::Game> {
    if (Keno::KenoGameStateManager* keno = Keno::KenoGameStateManager::Instance()) return keno->game;
    return std::nullopt;
  };
  PanelServices::HasDealingSystem = [] { return Poker::DealingSystem::GetInstance() != nullptr; };

  // The phone header's shortcut to the next reward: the redeem page's next product the balance does not cover
  // (the newer club's when the older page has none), and the hub's rewards list once the hub is loaded.
  using Header = Common::Core::AppUI::MobileGameUIController;
  // The older page wins whenever it has a product, even a dearer one: 500 there and 300 in the
  // newer club gives 500. The newer club's entry is a plain object that is there at all times, so
  // a cost of 0 is what marks it as having no product.
  Header::NextRedeemableCost = []() -> std::optional<int> {
    if (const auto& next = Common::Mother::Gamification::RedeemPointsInterface::NextRedeemable) return next->cost;
    const auto& newer = Common::PlayersClub::Universal::Interface::PlayersClubRedeemablesInterface::NextRedeemable;
    if (newer.cost > 0) return newer.cost;
    return std::nullopt;
  };
  Header::ShowRedeemables = [] {
    if (auto* hub = Common::Mother::Rewrite::Mother::Instance()) hub->ShowRedeemables();
  };
  // The side bar is told of both opening and closing. A change that comes while there is no side
  // bar is dropped, not kept for later.
  Menu::SideBarMenuState = [](bool open) {
    auto* sideBar = Common::Mobile::Core::Sidebar::MobileSideBarInterface::Instance();
    if (sideBar == nullptr) return;
    if (open) {
      sideBar->OnGameMenuOpened();
    } else {
      sideBar->OnGameMenuClosed();
    }
  };
  // The sales edition's in-game menu takes the edition's background and the logo its game manager carries.
  Menu::OrvixBackgroundColor = Common::Orvix::OrvixGameManager::backgroundColor;
  // Walks from the manager to its logo object to that object's Image, and hands over the sprite's
  // name, not the sprite. A break at any of the three steps gives an empty name.
  Menu::OrvixLogo = []() -> std::string {
    const auto* manager = Common::Orvix::OrvixGameManager::Instance();
    if (manager == nullptr || !manager->orvixLogo) return {};
    const auto* image = manager->orvixLogo->GetComponent<Engine::Image>();
    return image != nullptr ? image->sprite.name : std::string();
  };
}

}  // namespace SceneRegistry
