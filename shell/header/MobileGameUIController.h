#pragma once
// MobileGameUIController (phone header bar of the older frame; not the newer frame's phone layout class of the
// same name in shell/frame): the game's glass, the logged-in user's name, badge and players-club points with a
// shortcut to the next reward, the training and paytables buttons of a signed-in user, the home button and, while
// nobody is logged in, the sign-in and sign-up buttons.
//
// The players club sits above the shell: NextRedeemableCost and ShowRedeemables are filled by the app (empty:
// no reward to show, and the shortcut only opens the hub).
//
// Lifecycle: enabled -> _instance, glass, user, listeners (login, logout, points) and clicks, the signed-in labels
// handed to the phone frame 0.1 s later; disabled -> all removed, the pending hand-over cancelled.
#include <functional>
#include <optional>

#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Common::Core::AppUI {

class MobileGameUIController : public Engine::Behaviour {
 public:
  static constexpr float kRegisterDelay = 0.1f;
  static constexpr const char* kRedeem = "REDEEM!";

  // RedeemPointsInterface::NextRedeemable's cost, or nullopt without a next reward.
  static std::function<std::optional<int>()> NextRedeemableCost;
  // Mother::ShowRedeemables of the hub, once it is loaded.
  static std::function<void()> ShowRedeemables;

  static MobileGameUIController* _instance();

  // ---- set in the scene
  Engine::Ref<Engine::Button> homeBtn;
  Engine::Ref<Engine::Image> glass;
  Engine::Ref<Engine::GameObject> userInfoGroup;
  Engine::Ref<Engine::Image> memberBadge;
  Engine::Ref<Engine::Text> usernameTxt;
  Engine::Ref<Engine::Text> playersClubTotalTxt;
  Engine::Ref<Engine::Button> nextRedeemableBtn;
  Engine::Ref<Engine::Text> playersClubNextRewardTxt;
  Engine::Ref<Engine::GameObject> signedInButtonGroup;
  Engine::Ref<Engine::Button> paytablesBtn;
  Engine::Ref<Engine::Button> trainingBtn;
  Engine::Ref<Engine::GameObject> anonButtonGroup;
  Engine::Ref<Engine::Button> signInBtn;
  Engine::Ref<Engine::Button> signUpBtn;
  std::string memberBadgeSprite = "ui_round";

  void SetGlass();
  void SetUserInfo();
  void UserLoginStateChange() { SetUserInfo(); }
  void OnPointsUpdated(int points);
  void SetMemberBadge();
  void SetTrainingModeAvailable(bool available);
  void RegisterSignedInButtons();
  void HomePressed();
  void SignInPressed();
  void SignUpPressed();
  void NextRedeemablePressed();
  void TrainingPressed();
  void PaytablesPressed();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool RedeemShown() const;
  Engine::EventHandle points_;
  Engine::ButtonBindings bindings_;
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Core::AppUI
