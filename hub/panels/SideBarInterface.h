#pragma once
// SideBarInterface: the slide-out menu of the poker and keno apps. One instance lives for the whole run (the
// first one to wake; a copy in a later scene destroys its own object and leaves the first untouched). The menu
// button opens it; the panel slides in from the right edge by its own width in 0.3 s over a blocker that closes
// it when pressed, and slides back out the same way. Entries: account page, website, help, support, review,
// theme, settings, log out, back to the hub, the developer testing panel, and, while the server is unreachable,
// the offline content with a website link and a reconnect entry.
//
// The menu button stands where the scene is built to have it (the hub's header, by the logo) in the hub, and at
// gameButtonPlace in every other scene: a game's top bar is full (its title runs up to its buttons), so there the
// button hangs at the right edge, beside the hands and on the side the panel slides in from.
//
// The menu button hides whenever a game screen covers the table (pick screen, see-pays, help), while the camera
// is zoomed in and while the loading screen shows; it comes back when they close, unless the camera is zoomed. A
// game frame that has a menu button of its own in its column keeps this one hidden while it is there.
// In a game, the menu opens only between hands (the game frame's CanChangeGameMode); otherwise the frame shows
// its finish-hand prompt.
//
// Lifecycle: wakes -> Instance (or destroys a copy); enabled -> the bus messages, loader, scene-load, login and
// players-club subscriptions of the table in the header of the .cpp; disabled -> the same removed; starts -> in
// the sales edition the parent object is switched off and nothing else happens, otherwise the panel is hidden,
// Reset and SetupButtons run. Every scene load resets it to closed, scrolled to the top, on the camera and
// showing the online or offline content. Overrides of the virtual operations call the base where they extend it.
#include <functional>
#include <optional>

#include "backend/Connection.h"
#include "backend/LoginWatch.h"
#include "community/legacyclub/LegacyClubRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBuild.h"
#include "foundation/Messenger.h"
#include "foundation/startup/App.h"

namespace Common::Core::AppUI::Sidebar {

class SideBarInterface : public Engine::Behaviour {
 public:
  static constexpr float kSlideDuration = 0.3f;
  static constexpr const char* kSupportPath = "support";

  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> menuTransform;
  Engine::Ref<Engine::GameObject> raycastBlockPanel;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  Engine::Ref<Engine::Button> sideMenuAccessButton;
  Engine::Ref<Engine::Button> closeMenuButton;
  Engine::Ref<Engine::Button> backToMainMenuButton, accountButton, themeButton, reviewButton, supportButton,
      websiteButton, logoutButton, helpButton, settingsButton;
  Engine::Ref<Engine::GameObject> offlineWebsiteButton;
  Engine::Ref<Engine::Button> attemptReconnectButton;
  Engine::Ref<Engine::GameObject> onlineContent, offlineContent;
  Engine::Ref<Engine::RectTransform> buttonGroupTransform;
  Engine::Ref<Engine::Button> testingPanelBtn;
  // The menu button's place outside the hub (none: it stays where it was built).
  std::optional<Engine::UI::Place> gameButtonPlace;
  // The size a world-space canvas takes: the reference screen the camera shows.
  Engine::Vector2 worldSpaceCanvasSize{1024, 768};
  // The edition this side bar acts for, read once at start (the build's own unless a test says otherwise).
  App::AppType appType = App::CurrentAppType;

  // Raised by the review flow of the players club; the side bar itself never raises it.
  static Engine::Event<int, const std::string&>& OnUserFeedbackSubmitted();
  static SideBarInterface* Instance();
  static SideBarInterface* GetInstance() { return Instance(); }

  bool zoomed = false;
  float hiddenXPos = 0;
  bool IsOpen() const { return isOpen_; }
  float VisibleXPosition() const;
  static constexpr bool ShouldUpdateCanvasOnRootScenes() { return true; }

  void OpenMenu();
  void CloseMenu(std::function<void()> callback = {});
  void CloseInstantly();
  void SideMenuAccessClicked();
  void EnableSidebarButton(bool active);
  void EnableSidebarButton(Engine::Button* button, bool enable);
  void HideMenuButton();
  void ShowMenuButton();
  // A game frame with a menu button of its own in its column (the hub's desktop frame) holds the menu button:
  // while it does, the side bar's own stays hidden, wherever it would have shown, and comes back
  // as it would be once the frame lets go.
  void LeaveMenuButtonToFrame(bool held);
  void OnZoomIn(bool);
  void OnZoomOut(bool);
  void SetMotherButtons(bool isMother);
  // The menu button where the hub has it (top left) or where a game has it (the right edge); a scene load places
  // it by the scene's name.
  void PlaceMenuButton(bool inTheHub);
  void InternetAccessible(bool isAccessible);
  void SettingsResponse_ShowExternalLinks();
  void UpdateCanvasRenderMode(Engine::RenderMode mode);
  void OnShowGameMenu(float);
  void OnHideGameMenu(float);
  void NormalizePosition();
  void StoreHiddenPosition();
  static bool IsMother();
  static bool ShowDebugContent();
  void OpenTestingPanel();
  void TryReconnect();

  // ---- entries
  void OnAccountButtonPressed();
  void OnWebsiteButtonPressed();
  void OnHelpButtonPressed();
  void OnSupportButtonPressed();
  void OnReviewButtonPressed();
  void OnThemeButtonPressed();
  void LogoutClicked();

  // ---- virtual operations, in slot order
  virtual void Reset();
  virtual void MatchCameraPosition();
  virtual void OnSceneLoaded(const Engine::Scene& scene);
  virtual void SetupButtons();
  virtual void OnLoginChange();
  virtual void BackToMenuClicked();
  virtual void OnSettingsButtonPressed();
  virtual void OnPlayersClubDataUpdated(const Common::Mother::Gamification::ClubRecords::ClubData& data);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Whether the step 2 of a scene load shows the menu button, given that the loading screen shows.
  virtual bool ShowButtonAfterLoad(bool loadingScreenShown) const { return loadingScreenShown; }
  // Whether a game scene shows the side bar through its camera (world space); otherwise it stays on the screen.
  virtual bool SeenThroughTheGameCamera() const { return true; }
  // Whether the menu button stands where the hub has it (else where a game has it).
  bool MenuButtonInTheHub() const { return buttonInTheHub_; }
  static void Bind(Engine::Button* button, std::function<void()> handler);

 private:
  void Slide(float x, float duration, std::function<void()> callback);
  void OnSlideOutComplete(const std::function<void()>& callback);
  bool IsCopy() const { return Instance() != this; }

  // Sizes and scales the world-space canvas to fill the camera's view (the reference kept whole in it).
  void FitWorldSpaceCanvas();

  bool isOpen_ = false;
  bool buttonWanted_ = true;     // what the side bar's own rules say of its menu button
  bool frameHoldsButton_ = false;
  std::optional<Engine::UI::Place> hubButtonPlace_;  // the built place, taken on the first move away
  bool buttonInTheHub_ = true;  // where PlaceMenuButton last put the menu button
  float fittedAspect_ = 0;  // the camera aspect the world-space canvas was last fitted to
  Common::Core::Callback<bool> internet_, zoomIn_, zoomOut_;
  Common::Core::Callback<float> coverOpened_, coverClosed_, menuShown_, menuHidden_;
  Engine::EventHandle loadingOpened_, loadingClosed_, sceneLoaded_, club_;
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Core::AppUI::Sidebar
