#pragma once
// HouseBannerController: the banner that invites an anonymous player to sign up for a free account. It shows
// only to anonymous players, never in a widescreen game except while the frame's training or paytables panel is
// open, and a click by someone who is not logged in opens the hub's sign-up form. Every click is announced
// (OnBannerClicked, with the player's access level) for the analytics listener.
//
// Lifecycle: enabled -> login and logout listeners, the banner hidden, LoginChanged 0.1 s later, its click
// wired, _instance, the decorations hidden; disabled -> all removed, _instance cleared.
#include <string>

#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"

namespace Common::Core::AppUI {

class HouseBannerController : public Engine::Behaviour {
 public:
  enum class UserAccessLevel : int { Anon = 0, Registered = 1 };
  static constexpr float kLoginCheckDelay = 0.1f;
  static constexpr const char* kFreeToJoinAnimation = "FreeToJoinAnimation";

  // Raised on every banner click with the player's access level. Cleared by a statics reset.
  static Engine::Event<UserAccessLevel> OnBannerClicked;

  static HouseBannerController* _instance();

  // ---- set in the scene
  Engine::Ref<Engine::Button> houseAd;
  std::string anonAd;  // the banner picture for anonymous players
  Engine::Ref<Engine::GameObject> animatedGroup;
  Engine::Ref<Engine::GameObject> anonObject;

  bool WidescreenGame() const;
  void LoginChanged();
  void SetBanner();
  static void TrainingOrPaytablesOpened(bool isOpen);
  void BannerPressed();
  bool BannerShown() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowBanner(bool shown);
  Engine::ButtonBindings bindings_;
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Core::AppUI
