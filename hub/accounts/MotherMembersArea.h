#pragma once
// MotherMembersArea: the members area: its logged-in and logged-out objects, and the sign-in choice (e-mail,
// Facebook, sign up, play as guest; the Apple choice kept hidden) whose panel is sized to the buttons it shows:
// n x 60 + (n + 2) x 14.66 high.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"
#include "engine/ui/RectTransform.h"
#include "hub/accounts/MotherLoggedInArea.h"

namespace Common::Mother::Rewrite {

class MotherMembersArea : public MotherLoggedInArea {
 public:
  static constexpr float kButtonHeight = 60;
  static constexpr float kButtonGap = 14.66f;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> loggedInUi, loggedOutUi;
  Engine::Ref<Engine::Button> loginBtn;
  Engine::Ref<Engine::GameObject> loginSelection;
  Engine::Ref<Engine::RectTransform> selectionContent;  // optional
  Engine::Ref<Engine::Button> loginFacebookBtn, loginEmailBtn, loginAppleBtn, playAsGuestBtn, signUpBtn;
  Engine::Ref<Engine::GameObject> appleBtnGrp;  // optional
  Engine::Ref<Engine::Button> statsBtn, logoutButton, accountButton;  // optional

  static MotherMembersArea* _instance();
  static float SelectionHeight(int activeButtons);

  void UpdateUI() override;
  void OpenSignInSelection();
  void HideLoginInterface();
  void LoginWithEmailPressed();
  void LoginWithFacebookPressed();
  void SignUpPressed();
  void StatsPressed();
  void LogOutPressed();
  void MyAccountPressed();
  void ContinueAsGuest();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::ButtonBindings bindings_;
};

}  // namespace Common::Mother::Rewrite
