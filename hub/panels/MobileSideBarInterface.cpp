/*
 * Layers the phone's rows and guards on the shared side bar; several overrides run the base step
 * first and then adjust the result. The login state drives the account rows through
 * ShowAccountButton, which the in-game menu also uses to hide them for a while. Once a frame the
 * menu button is placed against the fitted game's edge. Entries that open a panel first make sure
 * it is there.
 */
#include "hub/panels/MobileSideBarInterface.h"

#include <algorithm>

#include "backend/APIInterface.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppHooks.h"
#include "foundation/loading/Loader.h"
#include "hub/panels/PanelServices.h"
#include "hub/panels/ProfilePhotoPicker.h"
#include "hub/panels/SettingsInterface.h"
#include "hub/rewrite/Mother.h"

namespace Common::Mobile::Core::Sidebar {

namespace {
using Common::Mother::PanelServices;
using Common::Core::API::APIInterface;
}  // namespace

MobileSideBarInterface* MobileSideBarInterface::Instance() {
  return dynamic_cast<MobileSideBarInterface*>(SideBarInterface::Instance());
}

void MobileSideBarInterface::SetupButtons() {
  SideBarInterface::SetupButtons();
  Bind(aboutButton.Get(), [this] { OnAboutPressed(); });
  Bind(myScoreButton.Get(), [this] { OnMyScorePressed(); });
}

// The base resets first, so the row choices made here are the ones that stand.
void MobileSideBarInterface::Reset() {
  SideBarInterface::Reset();
  EnableSidebarButton(backToMainMenuButton.Get(), Common::Mother::Rewrite::Mother::Instance() == nullptr);
  EnableSidebarButton(aboutButton.Get(), PanelServices::Has(PanelServices::HasAboutPanel));
  CheckLoginType();
}

void MobileSideBarInterface::OnSceneLoaded(const Engine::Scene& scene) { SideBarInterface::OnSceneLoaded(scene); }

void MobileSideBarInterface::LateUpdate() {
  SideBarInterface::LateUpdate();
  Engine::Button* button = sideMenuAccessButton.Get();
  const auto* canvas = GetComponent<Engine::Canvas>();
  // In the hub, or before an in-game place is known, the button stays where the base put it.
  if (button == nullptr || canvas == nullptr || MenuButtonInTheHub() || !gameButtonPlace) return;
  const std::optional<Engine::Rect> game =
      Common::Core::AppHooks::Call(Common::Core::AppHooks::shell.PlayAreaOnScreen, std::optional<Engine::Rect>{});
  if (!game) return;
  // The floor keeps a zero scale from dividing by zero below.
  const float scale = std::max(canvas->EffectiveScaleFactor(), 1e-3f);
  const float band = (static_cast<float>(Engine::Screen::width()) - game->xMax()) / scale;  // canvas units
  // The place's x is negative, counted inward from the right edge, so its negation is the gap to
  // keep.
  const float margin = -gameButtonPlace->position.x, width = gameButtonPlace->size.x;
  // With a place at x -20 and a width of 100 the limit is 140: a band of 30 moves the button to
  // -50, 20 inside the game's edge, while a band of 200 leaves it at -20. Half a unit or less
  // counts as no band.
  const float x = band > 0.5f && band < width + 2 * margin ? -(band + margin) : gameButtonPlace->position.x;
  Engine::RectTransform& rect = Engine::RectTransform::On(*button->gameObject());
  // Written only on a difference, so a settled button is not set again every frame.
  if (rect.anchoredPosition().x != x) rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
}

void MobileSideBarInterface::OnLoginChange() {
  SideBarInterface::OnLoginChange();
  CheckLoginType();
}

void MobileSideBarInterface::CheckLoginType() { ShowAccountButton(APIInterface::IsUserLoggedIn()); }

void MobileSideBarInterface::ShowAccountButton(bool show) {
  EnableSidebarButton(accountButton.Get(), show);
  // The theme row needs a login and also an edition other than Varnello.
  EnableSidebarButton(themeButton.Get(), show && appType != Common::Core::App::AppType::Varnello);
  EnableSidebarButton(logoutButton.Get(), show);
  // Only the presence of an answer counts, not its value: a frame that answers false still gets
  // the my-score row.
  const bool hasGameFrame = Common::Core::AppHooks::Call(Common::Core::AppHooks::shell.CanChangeGameMode,
                                                         std::optional<bool>{})
                                .has_value();
  EnableSidebarButton(myScoreButton.Get(), show && hasGameFrame);
  // Support ignores the argument, so it stays reachable when logged out and while the game menu is
  // open.
  EnableSidebarButton(supportButton.Get(), true);
}

void MobileSideBarInterface::OnGameMenuOpened() { ShowAccountButton(false); }
// The login is read afresh instead of restoring the earlier rows, so a change made while the menu
// was open is picked up.
void MobileSideBarInterface::OnGameMenuClosed() { ShowAccountButton(APIInterface::IsUserLoggedIn()); }

void MobileSideBarInterface::OnSettingsButtonPressed() {
  Common::Core::AppUI::SettingsInterface* settings = Common::Core::AppUI::SettingsInterface::Instance();
  // Returning before CloseMenu keeps the menu open when there are no settings to show.
  if (!settings) return;
  CloseMenu();
  settings->SetActive(true);
}

void MobileSideBarInterface::BackToMenuClicked() {
  // Outside the hub this means loading it; inside, the panels lying over it are closed instead.
  if (!IsMother()) {
    Common::Core::Loading::New::Loader::LoadMotherScene(Common::Core::App::Scenes::Mother, false);
    return;
  }
  using Common::Mother::UserImage::CropManager::ProfilePhotoPicker;
  if (ProfilePhotoPicker* picker = ProfilePhotoPicker::Instance(); picker && picker->IsActive()) picker->Close();
  if (PanelServices::Has(PanelServices::HasAboutPanel)) PanelServices::Run(PanelServices::CloseAboutPanel);
  CloseMenu();
}

void MobileSideBarInterface::OnMyScorePressed() {
  if (!PanelServices::Has(PanelServices::HasAccountPanel)) return;
  CloseMenu();
  PanelServices::Run(PanelServices::OpenAccountPanel);
}

void MobileSideBarInterface::OnAboutPressed() {
  if (!PanelServices::Has(PanelServices::HasAboutPanel)) return;
  PanelServices::Run(PanelServices::OpenAboutPanel);
  CloseInstantly();
}

void MobileSideBarInterface::OnPlayersClubDataUpdated(const Common::Mother::Gamification::ClubRecords::ClubData& data) {
  // Set on every data update, so the row goes once the data reports feedback.
  EnableSidebarButton(reviewButton.Get(), !data.GetUserData().LeftFeedback());
}

}  // namespace Common::Mobile::Core::Sidebar
