/*
 * Runs the side bar: a menu panel that slides in from its stored hidden position, and the button
 * that opens it. One instance survives scene loads, so OnSceneLoaded has to bring the button,
 * canvas and panel back in line with each new scene. Button visibility is decided from zoom,
 * loading and cover messages plus a hold by the game frame, all funnelled through
 * EnableSidebarButton. Opening and closing go through Slide, and OnSlideOutComplete undoes what
 * OpenMenu blocked. Awake must run first, since it records the hidden position and builds the
 * callbacks that OnEnable subscribes.
 */
#include "hub/panels/SideBarInterface.h"

// Subscriptions while enabled (the same ones removed when disabled):
//   in-game bus   InternetAccessible (bool)                              -> InternetAccessible
//   in-game bus   SollarinCameraZoomOut / SollarinCameraZoomIn (bool)    -> OnZoomOut / OnZoomIn
//   in-game bus   OpenPickScreen, OpenSeePayTableInterface, OpenHelpInterface (float)    -> hide the menu button
//   in-game bus   PickScreenClosed, CloseSeePayTableInterface, CloseHelpInterface (float) -> show it unless zoomed
//   in-game bus   OpenInGameMenu / CloseInGameMenu (float)               -> OnShowGameMenu / OnHideGameMenu
//   loader        OnLoadingScreenOpened / OnLoadingScreenClosed          -> hide / show unless zoomed
//   engine        scene loaded                                           -> OnSceneLoaded
//   accounts      UserAPI::onLogin, UserAPI::onLogout                    -> OnLoginChange
//   players club  OnPlayersClubDataUpdated                               -> OnPlayersClubDataUpdated

#include <algorithm>

#include "backend/APIInterface.h"
#include "backend/PublicConstants.h"
#include "backend/UserAPI.h"
#include "community/CommunityHooks.h"
#include "community/legacyclub/PlayersClubManager.h"
#include "community/links/OpenURLHandler.h"
#include "engine/anim/Tweens.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Statics.h"
#include "engine/ui/Camera.h"
#include "engine/ui/LayoutRebuilder.h"
#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/loading/Loader.h"
#include "hub/panels/PanelServices.h"
#include "hub/panels/SettingsInterface.h"
#include "hub/panels/ThemeInterface.h"

namespace Common::Core::AppUI::Sidebar {

namespace {

using Common::Core::Messenger;
using Common::Core::MessengerMessageType;
using Common::Core::API::APIInterface;
using Common::Mother::OpenURLHandler;
using Common::Core::API::PublicConstants;
using Common::Core::Loading::New::Loader;
using Instances = Engine::InstanceSlot<SideBarInterface>;

// OnEnable and OnDisable both loop over these two tables, so a message added here is subscribed
// and removed alike. Its sender must use a float payload, and an opening message needs its closing
// partner in the second table, or the button stays hidden.
constexpr MessengerMessageType kCoverOpened[] = {MessengerMessageType::OpenPickScreen,
                                                 MessengerMessageType::OpenSeePayTableInterface,
                                                 MessengerMessageType::OpenHelpInterface};
constexpr MessengerMessageType kCoverClosed[] = {MessengerMessageType::PickScreenClosed,
                                                 MessengerMessageType::CloseSeePayTableInterface,
                                                 MessengerMessageType::CloseHelpInterface};

Engine::Event<int, const std::string&>& FeedbackEvent() {
  static Engine::Event<int, const std::string&> event;
  // Registered once, on first use; a statics reset then drops the listeners but keeps the event
  // object, so references to it stay valid.
  static const bool registered = Engine::Statics::Register([] { FeedbackEvent().Clear(); });
  (void)registered;
  return event;
}

void OpenPage(PublicConstants::URLType page) {
  OpenURLHandler::AttemptOpenURL(PublicConstants::GetUrl(page), false, false, false);
}

}  // namespace

Engine::Event<int, const std::string&>& SideBarInterface::OnUserFeedbackSubmitted() { return FeedbackEvent(); }

SideBarInterface* SideBarInterface::Instance() { return Instances::Get(); }

float SideBarInterface::VisibleXPosition() const {
  // The panel slides left by its own width: with a hidden x of 400 and a width of 400 it rests at
  // 0. Without a panel the hidden x is returned unchanged.
  return hiddenXPos - (menuTransform ? menuTransform->sizeDelta.x : 0.0f);
}

// ---- lifecycle

void SideBarInterface::Awake() {
  if (Instance() && Instance() != this) {
    // Switched off first, so the copy's own panels (its settings panel) never wake and take the first one's
    // place as the instance.
    gameObject()->SetActive(false);
    Engine::Destroy(gameObject());
    return;
  }
  Instances::Set(this);
  Engine::DontDestroyOnLoad(gameObject());
  // Has to happen before the first slide, because the panel's laid-out position is taken as the
  // hidden one. Read while the menu is open, it would make the visible place the hidden one.
  StoreHiddenPosition();

  // Built once and kept as members, because RemoveListener in OnDisable is handed the same
  // callbacks that AddListener received. A duplicate returns above and never gets them, which is
  // why OnEnable and OnDisable skip copies.
  internet_ = Common::Core::Callback<bool>(this, &SideBarInterface::InternetAccessible);
  zoomIn_ = Common::Core::Callback<bool>(this, &SideBarInterface::OnZoomIn);
  zoomOut_ = Common::Core::Callback<bool>(this, &SideBarInterface::OnZoomOut);
  coverOpened_ = Common::Core::Callback<float>(this, [this](float) { HideMenuButton(); });
  coverClosed_ = Common::Core::Callback<float>(this, [this](float) { ShowMenuButton(); });
  menuShown_ = Common::Core::Callback<float>(this, &SideBarInterface::OnShowGameMenu);
  menuHidden_ = Common::Core::Callback<float>(this, &SideBarInterface::OnHideGameMenu);
}

void SideBarInterface::OnDestroy() { Instances::Release(this); }

void SideBarInterface::OnEnable() {
  if (IsCopy()) return;
  Messenger<bool>::AddListener(MessengerMessageType::InternetAccessible, internet_);
  Messenger<bool>::AddListener(MessengerMessageType::SollarinCameraZoomOut, zoomOut_);
  Messenger<bool>::AddListener(MessengerMessageType::SollarinCameraZoomIn, zoomIn_);
  for (MessengerMessageType type : kCoverOpened) Messenger<float>::AddListener(type, coverOpened_);
  for (MessengerMessageType type : kCoverClosed) Messenger<float>::AddListener(type, coverClosed_);
  Messenger<float>::AddListener(MessengerMessageType::OpenInGameMenu, menuShown_);
  Messenger<float>::AddListener(MessengerMessageType::CloseInGameMenu, menuHidden_);
  loadingOpened_ = Loader::OnLoadingScreenOpened.Add([this] { HideMenuButton(); });
  loadingClosed_ = Loader::OnLoadingScreenClosed.Add([this] { ShowMenuButton(); });
  sceneLoaded_ = Engine::SceneManager::sceneLoaded().Add([this](Engine::Scene* scene, Engine::LoadSceneMode) {
    if (scene) OnSceneLoaded(*scene);
  });
  loginWatch_.Start([this] { OnLoginChange(); });
  club_ = Common::Mother::Gamification::PlayersClubManager::OnPlayersClubDataUpdated.Add(
      [this](const Common::Mother::Gamification::ClubRecords::ClubData& data) { OnPlayersClubDataUpdated(data); });
}

void SideBarInterface::OnDisable() {
  // Mirrors the test in OnEnable: a copy subscribed nothing, so it has nothing to remove. Each
  // subscription added there needs its removal here, since the handlers refer to this object.
  if (IsCopy()) return;
  Messenger<bool>::RemoveListener(MessengerMessageType::InternetAccessible, internet_);
  Messenger<bool>::RemoveListener(MessengerMessageType::SollarinCameraZoomOut, zoomOut_);
  Messenger<bool>::RemoveListener(MessengerMessageType::SollarinCameraZoomIn, zoomIn_);
  for (MessengerMessageType type : kCoverOpened) Messenger<float>::RemoveListener(type, coverOpened_);
  for (MessengerMessageType type : kCoverClosed) Messenger<float>::RemoveListener(type, coverClosed_);
  Messenger<float>::RemoveListener(MessengerMessageType::OpenInGameMenu, menuShown_);
  Messenger<float>::RemoveListener(MessengerMessageType::CloseInGameMenu, menuHidden_);
  Loader::OnLoadingScreenOpened.Remove(loadingOpened_);
  Loader::OnLoadingScreenClosed.Remove(loadingClosed_);
  Engine::SceneManager::sceneLoaded().Remove(sceneLoaded_);
  loginWatch_.Stop();
  Common::Mother::Gamification::PlayersClubManager::OnPlayersClubDataUpdated.Remove(club_);
}

void SideBarInterface::Start() {
  if (IsCopy()) return;
  if (appType == App::AppType::OrvixSales) {
    // The sales edition has a side panel of its own.
    Engine::GameObject* parent = gameObject()->parent();
    (parent ? parent : gameObject())->SetActive(false);
    return;
  }
  // The panel starts inactive; OpenMenu switches it on and OnSlideOutComplete switches it off
  // again.
  if (menuTransform) menuTransform->gameObject()->SetActive(false);
  Reset();
  SetupButtons();
}

// ---- set-up

void SideBarInterface::Bind(Engine::Button* button, std::function<void()> handler) {
  if (button) button->onClick.AddListener(std::move(handler));
}

void SideBarInterface::SetupButtons() {
  // Handlers are added, not replaced, so this set-up must run once. Bound twice, a single press of
  // the menu button would open the menu and close it again.
  Bind(sideMenuAccessButton.Get(), [this] { SideMenuAccessClicked(); });
  Bind(closeMenuButton.Get(), [this] { CloseMenu(); });
  Bind(helpButton.Get(), [this] { OnHelpButtonPressed(); });
  Bind(settingsButton.Get(), [this] { OnSettingsButtonPressed(); });
  if (raycastBlockPanel) Bind(raycastBlockPanel->GetComponent<Engine::Button>(), [this] { CloseMenu(); });
  Bind(backToMainMenuButton.Get(), [this] { BackToMenuClicked(); });
  Bind(accountButton.Get(), [this] { OnAccountButtonPressed(); });
  Bind(reviewButton.Get(), [this] { OnReviewButtonPressed(); });
  Bind(supportButton.Get(), [this] { OnSupportButtonPressed(); });
  Bind(websiteButton.Get(), [this] { OnWebsiteButtonPressed(); });
  Bind(logoutButton.Get(), [this] { LogoutClicked(); });
  Bind(testingPanelBtn.Get(), [this] { OpenTestingPanel(); });
  Bind(attemptReconnectButton.Get(), [this] { TryReconnect(); });
  if (offlineWebsiteButton) Bind(offlineWebsiteButton->GetComponent<Engine::Button>(), [this] { OnWebsiteButtonPressed(); });
  if (themeButton) {
    // The keno app has no themes.
    if (appType == App::AppType::Varnello) {
      themeButton->gameObject()->SetActive(false);
    } else {
      Bind(themeButton.Get(), [this] { OnThemeButtonPressed(); });
    }
  }
  // A login may have happened before Start, so the testing entry is set from the current user now
  // instead of waiting for the next login event.
  OnLoginChange();
}

void SideBarInterface::Reset() {
  // Switched off here as well, because CloseInstantly returns early when the menu is already
  // closed and would leave the blocker as it was laid out.
  if (raycastBlockPanel) raycastBlockPanel->SetActive(false);
  CloseInstantly();
  NormalizePosition();
  MatchCameraPosition();
  // The connection state is read afresh, so the right content shows even if no connection message
  // has come in since the last scene.
  InternetAccessible(Common::Core::API::Connection::IsConnected());
}

void SideBarInterface::MatchCameraPosition() {
  Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return;
  const Engine::Vector3 at = camera->gameObject()->position();
  // Follows the camera in x and y only; z is put at 0 whatever the camera's depth.
  gameObject()->SetPosition({at.x, at.y, 0});
}

void SideBarInterface::OnLoginChange() {
  if (testingPanelBtn) testingPanelBtn->gameObject()->SetActive(ShowDebugContent());
}

void SideBarInterface::OnPlayersClubDataUpdated(const Common::Mother::Gamification::ClubRecords::ClubData&) {}

// ---- opening and closing

void SideBarInterface::SideMenuAccessClicked() {
  // The press acts as a toggle. isOpen_ drops as soon as a close begins, so a press during the
  // slide-out counts as a request to open.
  if (IsOpen()) {
    CloseMenu();
    return;
  }
  // An empty answer means that no game has a say, and the menu opens. Only an explicit false
  // outside the hub brings up the prompt to finish the hand; in the hub the answer is ignored.
  const std::optional<bool> betweenHands =
      AppHooks::Call(AppHooks::shell.CanChangeGameMode, std::optional<bool>{});
  if (IsMother() || !betweenHands.has_value() || *betweenHands) {
    OpenMenu();
  } else {
    AppHooks::Call(AppHooks::shell.ShowFinishHandPrompt);
  }
}

void SideBarInterface::OpenMenu() {
  if (menuTransform) menuTransform->gameObject()->SetActive(true);
  Common::Mother::PanelServices::Run(Common::Mother::PanelServices::HideGameInfo);
  const bool loggedIn = APIInterface::IsUserLoggedIn();
  // Worked out at each opening, as the login may have changed since. The Varnello test is repeated
  // from SetupButtons because this line would otherwise show the button that was hidden there.
  if (themeButton) themeButton->gameObject()->SetActive(loggedIn && appType != App::AppType::Varnello);
  if (logoutButton) logoutButton->gameObject()->SetActive(loggedIn);
  if (reviewButton) reviewButton->gameObject()->SetActive(false);
  if (supportButton) supportButton->gameObject()->SetActive(true);
  // Signing in brings extra rows into the group, so the layout is rebuilt at once instead of
  // shifting while the panel slides.
  if (loggedIn && buttonGroupTransform) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*buttonGroupTransform);
  Slide(VisibleXPosition(), kSlideDuration, {});
  isOpen_ = true;
  if (raycastBlockPanel) raycastBlockPanel->SetActive(true);
  // Paired with SollarinShowAds in OnSlideOutComplete, so the ads come back only when a close has
  // finished.
  Common::Core::PublicMessenger<int>::Broadcast(Common::Core::PublicMessengerMessageType::SollarinHideAds, 0);
}

void SideBarInterface::CloseMenu(std::function<void()> callback) {
  // A closed menu returns without running the callback, so work passed in here happens only if
  // there was something to close.
  if (!IsOpen()) return;
  isOpen_ = false;
  Slide(hiddenXPos, kSlideDuration, [this, callback = std::move(callback)] { OnSlideOutComplete(callback); });
}

void SideBarInterface::CloseInstantly() {
  if (!IsOpen()) return;
  // Cleared before the slide, as in CloseMenu, so a further close request from inside the
  // completion finds the menu closed and returns.
  isOpen_ = false;
  Slide(hiddenXPos, 0, [this] { OnSlideOutComplete({}); });
}

void SideBarInterface::Slide(float x, float duration, std::function<void()> callback) {
  // Without a panel there is nothing to move, but the callback still runs, so a close still lifts
  // the blocker and brings the ads back.
  if (!menuTransform) {
    if (callback) callback();
    return;
  }
  // A close asked for while the slide-in runs takes over from it where the panel is.
  Engine::Tweens::Kill(menuTransform.Get());
  // A zero duration places the panel and runs the callback before returning, so CloseInstantly has
  // finished its clean-up when it returns to Reset.
  if (duration <= 0) {
    menuTransform->SetAnchoredPosition({x, 0});
    if (callback) callback();
    return;
  }
  auto tween = Engine::Tweens::AnchorPos(menuTransform.Get(), {x, 0}, duration);
  if (callback) tween.OnComplete(std::move(callback));
}

void SideBarInterface::OnSlideOutComplete(const std::function<void()>& callback) {
  if (raycastBlockPanel) raycastBlockPanel->SetActive(false);
  NormalizePosition();
  Common::Core::PublicMessenger<int>::Broadcast(Common::Core::PublicMessengerMessageType::SollarinShowAds, 0);
  // Runs before the panel is switched off, so a callback must not reopen the menu: the next line
  // would hide it again while isOpen_ says open.
  if (callback) callback();
  if (menuTransform) menuTransform->gameObject()->SetActive(false);
}

// ---- the menu button and the panel's contents

void SideBarInterface::EnableSidebarButton(bool active) {
  // The wish is remembered even while the game frame holds the button. If ShowMenuButton is called
  // during a hold, nothing appears, but releasing the hold with LeaveMenuButtonToFrame(false)
  // replays the wish and the button shows.
  buttonWanted_ = active;
  if (sideMenuAccessButton) sideMenuAccessButton->gameObject()->SetActive(active && !frameHoldsButton_);
}

void SideBarInterface::LeaveMenuButtonToFrame(bool held) {
  frameHoldsButton_ = held;
  // Replays the last wish under the new hold, so releasing it does not show a button that
  // something else has hidden meanwhile.
  EnableSidebarButton(buttonWanted_);
}

void SideBarInterface::EnableSidebarButton(Engine::Button* button, bool enable) {
  if (!button) return;
  // Switches the whole row that holds the button, which is its parent object; a button without a
  // parent is switched itself.
  Engine::GameObject* row = button->gameObject()->parent();
  (row ? row : button->gameObject())->SetActive(enable);
}

void SideBarInterface::HideMenuButton() { EnableSidebarButton(false); }

void SideBarInterface::ShowMenuButton() {
  // A cover or loading screen that closes while the camera is zoomed in must not bring the button
  // back; OnZoomOut does that later.
  if (!zoomed) EnableSidebarButton(true);
}

void SideBarInterface::OnZoomIn(bool) {
  zoomed = true;
  HideMenuButton();
}

void SideBarInterface::OnZoomOut(bool) {
  // Must be cleared first, since ShowMenuButton does nothing while zoomed is set.
  zoomed = false;
  ShowMenuButton();
}

void SideBarInterface::SetMotherButtons(bool isMother) {
  if (backToMainMenuButton) backToMainMenuButton->gameObject()->SetActive(!isMother);
}

void SideBarInterface::InternetAccessible(bool isAccessible) {
  if (onlineContent) onlineContent->SetActive(isAccessible);
  if (offlineContent) offlineContent->SetActive(!isAccessible);
}

void SideBarInterface::SettingsResponse_ShowExternalLinks() {
  if (websiteButton) websiteButton->gameObject()->SetActive(true);
  if (accountButton) accountButton->gameObject()->SetActive(true);
  if (helpButton) helpButton->gameObject()->SetActive(true);
  if (offlineWebsiteButton) offlineWebsiteButton->SetActive(true);
}

void SideBarInterface::UpdateCanvasRenderMode(Engine::RenderMode mode) {
  auto* canvas = GetComponent<Engine::Canvas>();
  if (!canvas) return;
  // A world-space canvas is seen only through a camera; in a scene without one it would be drawn off the screen,
  // so the side bar stays on the screen's own layer there.
  if (mode == Engine::RenderMode::WorldSpace && (!Engine::Camera::main() || !SeenThroughTheGameCamera()))
    mode = Engine::RenderMode::ScreenSpaceOverlay;
  canvas->renderMode = mode;
  if (mode == Engine::RenderMode::WorldSpace) FitWorldSpaceCanvas();
}

// The camera shows the reference height at any screen shape, so a canvas of the reference size would lose its
// sides on a squarer screen (the menu button and the panel at the right edge with them). As the screen canvases'
// expanding scaler does, the canvas keeps the whole reference in the view and takes the spare room on the longer
// side, so the button stands beside the table's hands at every shape.
void SideBarInterface::FitWorldSpaceCanvas() {
  const Engine::Camera* camera = Engine::Camera::main();
  // With a reference of 1600 x 900 and an aspect of 4:3, the view is 1200 x 900, the scale 0.75
  // and the canvas 1600 x 1200, which fills the view exactly. At 2:1 the view is 1800 wide, the
  // scale stays 1 and the canvas becomes 1800 x 900. Without a camera the reference's own shape is
  // used, giving scale 1.
  const float aspect = camera ? camera->aspect() : worldSpaceCanvasSize.x / worldSpaceCanvasSize.y;
  const Engine::Vector2 view{worldSpaceCanvasSize.y * aspect, worldSpaceCanvasSize.y};
  const float scale = std::min(1.0f, view.x / worldSpaceCanvasSize.x);
  transform().localScale = {scale, scale, 1};
  Engine::RectTransform::On(*gameObject()).sizeDelta = {view.x / scale, view.y / scale};
  // Remembered so that LateUpdate refits only when the camera's aspect differs from the one fitted
  // last, not on each frame.
  fittedAspect_ = aspect;
}

void SideBarInterface::LateUpdate() {
  // The window can be resized during a game.
  const auto* canvas = GetComponent<Engine::Canvas>();
  const Engine::Camera* camera = Engine::Camera::main();
  if (canvas && camera && canvas->renderMode == Engine::RenderMode::WorldSpace && camera->aspect() != fittedAspect_)
    FitWorldSpaceCanvas();
}

void SideBarInterface::OnShowGameMenu(float) { UpdateCanvasRenderMode(Engine::RenderMode::WorldSpace); }
void SideBarInterface::OnHideGameMenu(float) { UpdateCanvasRenderMode(Engine::RenderMode::WorldSpace); }

void SideBarInterface::NormalizePosition() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void SideBarInterface::StoreHiddenPosition() {
  if (menuTransform) hiddenXPos = menuTransform->anchoredPosition().x;
}

bool SideBarInterface::IsMother() {
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  // Compares the exact name, unlike the looser search in OnSceneLoaded that decides whether to
  // show the button.
  return active && active->name() == App::kMotherSceneName;
}

bool SideBarInterface::ShowDebugContent() { return APIInterface::GetUser().dev; }

void SideBarInterface::OnSceneLoaded(const Engine::Scene& scene) {
  const std::string& name = scene.name();
  // Start-up scenes, recognised by "Init" in the name, hide the button and leave the canvas mode
  // alone. The steps after this branch run for them too.
  if (name.find("Init") != std::string::npos) {
    HideMenuButton();
  } else {
    // A scene whose name merely contains the hub's name gets the button here, but the exact
    // comparisons below still treat it as outside the hub, so it also gets the back-to-menu entry.
    if (name.find("ROOT") == std::string::npos && name.find(App::kMotherSceneName) != std::string::npos) ShowMenuButton();
    UpdateCanvasRenderMode(Engine::RenderMode::WorldSpace);
    if (ShowButtonAfterLoad(Loader::IsActive())) ShowMenuButton();
  }
  // No game frame outlives its game: back in the hub the button is the side bar's again.
  if (name == App::kMotherSceneName) LeaveMenuButtonToFrame(false);
  SetMotherButtons(name == App::kMotherSceneName);
  PlaceMenuButton(name == App::kMotherSceneName);
  // Closes a menu that was still open when the scene changed; entries that load a scene without
  // calling CloseMenu rely on this.
  Reset();
}

void SideBarInterface::PlaceMenuButton(bool inTheHub) {
  Engine::Button* button = sideMenuAccessButton.Get();
  if (button == nullptr || !gameButtonPlace) return;
  Engine::RectTransform& rect = Engine::RectTransform::On(*button->gameObject());
  // The first call records the laid-out place as the hub's, before anything is applied. Recording
  // it again later, after a game, would store the game's place and leave the button there in the
  // hub.
  if (!hubButtonPlace_) {
    hubButtonPlace_ = Engine::UI::Place{rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition(), rect.sizeDelta};
  }
  (inTheHub ? *hubButtonPlace_ : *gameButtonPlace).ApplyTo(rect);
  buttonInTheHub_ = inTheHub;
}

// ---- entries

void SideBarInterface::OnAccountButtonPressed() {
  // The page opens from the close callback, once the panel has slid out; the website and help
  // entries open theirs first and then start the close.
  CloseMenu([] { OpenPage(PublicConstants::URLType::Account); });
}

void SideBarInterface::OnWebsiteButtonPressed() {
  OpenPage(PublicConstants::URLType::Quendral);
  CloseMenu();
}

void SideBarInterface::OnHelpButtonPressed() {
  OpenPage(PublicConstants::URLType::Help);
  CloseMenu();
}

void SideBarInterface::OnSupportButtonPressed() {
  // The support page is the product website's; the player's session query stays off its address.
  const std::string url = PublicConstants::GetUrl(PublicConstants::UrlSuffix_VisitSite) + "&dest=" + kSupportPath;
  // The destination is joined on with an ampersand, so the address from GetUrl must already carry
  // a query.
  OpenURLHandler::AttemptOpenURL(url, false, false, true);
}

void SideBarInterface::OnReviewButtonPressed() {
  AppHooks::Call(Common::Community::CommunityHooks::popups.ShowReview);
  CloseMenu();
}

void SideBarInterface::OnThemeButtonPressed() {
  // The chooser is a pop-up of its own that nothing else loads while the menu is open: the entry loads it, as the
  // settings panel's theme row does. One that is open already stays as it is.
  if (ThemeInterface* chooser = ThemeInterface::Instance()) {
    chooser->Show();
  } else {
    Loader::LoadAdditiveScene(Loader::AdditiveSceneType::Theme, false, {});
  }
  CloseMenu();
}

void SideBarInterface::OnSettingsButtonPressed() {
  // Shows a settings panel that already exists and loads none; without an instance the press just
  // closes the menu.
  if (SettingsInterface* settings = SettingsInterface::Instance()) settings->SetActive(true);
  CloseMenu();
}

void SideBarInterface::LogoutClicked() {
  APIInterface::AttemptLogout();
  CloseMenu();
  Loader::LoadMotherScene(App::Scenes::Mother, false);
}

void SideBarInterface::BackToMenuClicked() {
  if (IsMother()) {
    CloseMenu();
  } else {
    // No close is asked for here: the menu stays open until the hub has loaded, and Reset then
    // shuts it without a slide.
    Loader::LoadMotherScene(App::Scenes::Mother, false);
  }
}

void SideBarInterface::OpenTestingPanel() {
  // The developer scene is loaded from the close callback, after the blocker is gone and the ads
  // have been told to return.
  CloseMenu([] { Loader::LoadAdditiveScene(Loader::AdditiveSceneType::Developer, false, {}); });
}

void SideBarInterface::TryReconnect() { Common::Core::API::Connection::CheckNetwork(false); }

}  // namespace Common::Core::AppUI::Sidebar
