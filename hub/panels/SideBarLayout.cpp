#include "hub/panels/SideBarLayout.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/theme/ThemedSurface.h"
#include "hub/panels/MobileSideBarInterface.h"
#include "hub/panels/PanelLook.h"
#include "hub/panels/SettingsInterface.h"
#include "hub/panels/SideBarInterface.h"

namespace Common::Mother::SideBarLayout {

namespace {

using namespace Engine::UI;
using namespace Common::Mother::PanelLook;
using Engine::GameObject;
using Common::Core::AppUI::SettingsInterface;
using Common::Core::AppUI::Sidebar::SideBarInterface;

constexpr float kRowWidth = 372;
constexpr float kRowHeight = 58;

// A list of entries. The side bar shows and hides the entry buttons themselves, so each button is an item of the
// list and a hidden one leaves no gap (the phone's side bar, which shows rows, would wrap each in a row).
GameObject* NewList(GameObject* parent, std::string name, const Place& place) {
  GameObject* list = NewRect(parent, std::move(name), place)->gameObject();
  auto* rows = list->AddComponent<Engine::VerticalLayoutGroup>();
  rows->spacing = 10;
  rows->childAlignment = Engine::TextAnchor::UpperCenter;
  list->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
  return list;
}

Engine::Button* Row(GameObject* list, std::string name, std::string label, std::string_view sprite = "ui_button_blue") {
  return Entry(list, std::move(name), std::move(label), At(0, 0, kRowWidth, kRowHeight), sprite);
}

void BuildSettings(GameObject* canvas) {
  GameObject* holder = NewRect(canvas, "Settings", Fill())->gameObject();
  auto* settings = holder->AddComponent<SettingsInterface>();
  // The panel lives in the kept side bar, not in a scene loaded for it: it waits to be asked for.
  settings->showOnStart = false;
  GameObject* container = NewRect(holder, "Container", Fill())->gameObject();
  settings->containerObject = container;
  // Kept below the hub's MORE button (its foot 66 from the top): taller, the panel ran over it.
  GameObject* panel = Panel(container, {560, 600});
  Engine::RectTransform::On(*panel).SetAnchoredPosition({0, -12});
  Heading(panel, "SETTINGS");
  GameObject* list = NewList(panel, "Entries", At(Anchor::Top, 0, -96, 420, 0));
  auto row = [&](std::string name, std::string label, std::string_view sprite = "ui_button_blue") {
    GameObject* r = NewRect(list, name + "Row", At(0, 0, 420, 56))->gameObject();
    return std::pair{r, Entry(r, std::move(name), std::move(label), Fill(), sprite)};
  };
  settings->deleteGamesButton = row("DeleteGamesBtn", "DELETE GAMES").second;
  settings->deleteLocalSaveButton = row("DeleteLocalSaveBtn", "DELETE LOCAL SAVE DATA").second;
  auto [photoRow, photo] = row("ChangePhotoBtn", "CHANGE PHOTO", "ui_button_teal");
  settings->changePhotoObject = photoRow;
  settings->changePhotoButton = photo;
  auto [themeRow, theme] = row("ThemeBtn", "THEME", "ui_button_teal");
  settings->themeObject = themeRow;
  settings->themeBtn = theme;
  auto [emailRow, email] = row("UpdateEmailBtn", "UPDATE E-MAIL", "ui_button_teal");
  settings->updateEmailObject = emailRow;
  settings->updateEmailBtn = email;
  settings->gdprSettingsBtn = row("PrivacyBtn", "DATA PRIVACY", "ui_button_purple").second;
  settings->closeButton = Entry(panel, "CloseBtn", "CLOSE", At(Anchor::Bottom, 0, 30, 240, 60), "ui_button_gray");
  container->SetActive(false);
}

}  // namespace

GameObject* Build(Engine::Scene& scene, bool phone) {
  GameObject* canvas = NewCanvas(scene, kRootName, kSortingOrder);
  using Common::Mobile::Core::Sidebar::MobileSideBarInterface;
  MobileSideBarInterface* phoneBar = phone ? canvas->AddComponent<MobileSideBarInterface>() : nullptr;
  SideBarInterface* bar = phoneBar != nullptr ? phoneBar : canvas->AddComponent<SideBarInterface>();
  // The reference screen the play cameras show, for the world-space canvas of game scenes.
  bar->worldSpaceCanvasSize = {1280, 720};

  bar->sideMenuAccessButton = NewButton(canvas, "SideMenuBtn", "ui_button_teal", "MORE", At(Anchor::TopLeft, 300, -18, 110, 48),
                                        {}, {.size = 20, .style = Engine::FontStyle::Bold, .bestFit = true, .shadow = true});
  // In a game: at the right edge, level with the foot of the main hand's cards (488..528 from the top), where every
  // table leaves the margin free (the draw tables' cards end at 1186, the many-hand grids above 470).
  bar->gameButtonPlace = At(Anchor::Right, -8, -148, 76, 40);

  Engine::Image* blocker = NewImage(canvas, "RaycastBlockPanel", "ui_white", Fill(), {0, 0, 0, 0.45f});
  blocker->gameObject()->AddComponent<Engine::Button>()->targetGraphic = blocker;
  bar->raycastBlockPanel = blocker->gameObject();

  // Hung from the right edge by its left side: anchored x 0 is just off the screen, -width fully in.
  Engine::Image* panel = NewImage(canvas, "Menu", "ui_white", {{1, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {kPanelWidth, 0}}, kPanel);
  bar->menuTransform = panel->rectTransform();
  GameObject* menu = panel->gameObject();
  // The menu's edge and the band under its title wear the player's theme.
  Common::Theme::NewThemedSurface(menu, "Edge", "ui_white", At(Anchor::StretchLeft, 0, 0, 3, 0), Common::Theme::kAccentShade)
      ->raycastTarget = false;
  // Beside the edge, down to the menu's entries (90 from the top).
  Common::Theme::NewThemedSurface(menu, "TitleBar", "ui_white", {{0, 1}, {1, 1}, {0.5f, 1}, {1.5f, 0}, {-3, 90}})
      ->raycastTarget = false;
  NewText(menu, "Title", "<b>MENU</b>", At(Anchor::Top, -50, -22, 260, 48), {.size = 30, .color = kGold});
  bar->closeMenuButton = NewButton(menu, "CloseBtn", "ui_button_gray", "X", At(Anchor::TopRight, -18, -18, 56, 56));

  GameObject* online = NewRect(menu, "OnlineContent", Fill(0, 0, 0, 90))->gameObject();
  bar->onlineContent = online;
  Engine::ScrollRect* scroll = NewScrollView(online, "Scroll", Fill(12, 12, 12, 0));
  bar->scrollRect = scroll;
  GameObject* list = scroll->content->gameObject();
  auto* rows = list->AddComponent<Engine::VerticalLayoutGroup>();
  rows->spacing = 10;
  rows->padding = {.left = 0, .right = 0, .top = 6, .bottom = 12};
  rows->childAlignment = Engine::TextAnchor::UpperCenter;
  list->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
  bar->buttonGroupTransform = &Engine::RectTransform::On(*list);
  // The phone's side bar shows and hides an entry's row (the entry's parent), so there each entry stands in a row
  // of its own; the desktop's shows and hides the entries themselves.
  auto row = [phone, list](std::string name, std::string label, std::string_view sprite = "ui_button_blue") {
    if (!phone) return Row(list, std::move(name), std::move(label), sprite);
    GameObject* holder = NewRect(list, name + "Row", At(0, 0, kRowWidth, kRowHeight))->gameObject();
    return Entry(holder, std::move(name), std::move(label), Fill(), sprite);
  };
  bar->backToMainMenuButton = row("BackToMainMenuBtn", "BACK TO GAMES", "ui_button_gold");
  if (phoneBar != nullptr) {
    phoneBar->myScoreButton = row("MyScoreBtn", "MY SCORE", "ui_button_teal");
    phoneBar->aboutButton = row("AboutBtn", "ABOUT", "ui_button_teal");
  }
  bar->accountButton = row("AccountBtn", "MY ACCOUNT");
  bar->websiteButton = row("WebsiteBtn", "QUENDRAL WEBSITE");
  bar->helpButton = row("HelpBtn", "HELP");
  bar->supportButton = row("SupportBtn", "SUPPORT");
  bar->reviewButton = row("ReviewBtn", "RATE THE APP");
  bar->themeButton = row("ThemeBtn", "THEME", "ui_button_teal");
  bar->settingsButton = row("SettingsBtn", "SETTINGS", "ui_button_teal");
  bar->testingPanelBtn = row("TestingPanelBtn", "TESTING PANEL", "ui_button_purple");
  bar->logoutButton = row("LogoutBtn", "LOG OUT", "ui_button_gray");
  // The website links wait for the backend's settings to allow them.
  bar->accountButton->gameObject()->SetActive(false);
  bar->websiteButton->gameObject()->SetActive(false);
  bar->helpButton->gameObject()->SetActive(false);

  GameObject* offline = NewRect(menu, "OfflineContent", Fill(0, 0, 0, 90))->gameObject();
  bar->offlineContent = offline;
  NewText(offline, "Notice", "You are offline. Your games still play; your account and the website wait for a "
                             "connection.",
          At(Anchor::Top, 0, -10, 360, 120), {.size = 20, .color = kSoft, .bestFit = true});
  GameObject* offlineList = NewList(offline, "Entries", At(Anchor::Top, 0, -150, kRowWidth, 0));
  bar->attemptReconnectButton = Row(offlineList, "ReconnectBtn", "TRY AGAIN", "ui_button_green");
  bar->offlineWebsiteButton = Row(offlineList, "OfflineWebsiteBtn", "QUENDRAL WEBSITE")->gameObject();
  bar->offlineWebsiteButton->SetActive(false);

  BuildSettings(canvas);
  return canvas;
}

}  // namespace Common::Mother::SideBarLayout
