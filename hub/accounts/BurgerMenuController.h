#pragma once
// BurgerMenuController: the universal hub's slide-in menu. Open slides the panel in from the right edge (to minus
// its width) in SlideDuration while the overlay fades from 0 to OverlayAlpha; Close slides it back to 0 and fades
// the overlay out, hiding it. Either stops a slide under way and starts from where the panel is.
//
// Entries follow the account and the scene: sign out and players club for a logged-in player, developer for a
// developer account, home outside the hub. Pop-up entries open their pop-up, then close the menu. Sign out goes
// through the logout that posts unposted players-club points first, then resets the hub's areas.
//
// Lifecycle: wakes -> Instance; starts -> buttons wired, closed at once; enabled -> account events and scene
// loads followed; disabled -> no longer.
#include <functional>

#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/loading/StreamingSceneController.h"

namespace Common::Mother::Universal::App {

class BurgerMenuController : public Engine::Behaviour {
 public:
  static constexpr float MinWidth = 520;
  static constexpr float SlideDuration = 0.25f;
  static constexpr float OverlayAlpha = 0.2f;
  static constexpr float HiddenXPos = 0;

  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> menuPanel;
  Engine::Ref<Engine::Image> overlay;
  Engine::Ref<Engine::Button> closeBtn, homeBtn, accountBtn, playersClubBtn, reviewBtn, supportBtn, settingsBtn,
      websiteBtn, developerBtn, signOutBtn;

  float safeAreaPadding = 0;

  static BurgerMenuController* Instance();
  static void Open(std::function<void()> onComplete = {});
  static void Close(std::function<void()> onComplete = {});

  float VisibleXPos() const;
  void CloseImmediately();
  void SetSafeAreaPadding(float margin);
  void LoginChanged();
  void SceneLoaded(const Engine::Scene& scene);

  void ClosePressed() { Close(); }
  void HomePressed();
  void AccountPressed() {}
  void PlayersClubPressed();
  void ReviewPressed();
  void SupportPressed();
  void SettingsPressed();
  void WebsitePressed() {}
  void DeveloperPressed();
  void SignOutPressed();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OpenPopupThenClose(Common::Streaming::StreamingSceneController::AdditiveSceneType kind);
  void Slide(float x, std::function<void()> onComplete);
  Engine::EventHandle onScene_;
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Mother::Universal::App
