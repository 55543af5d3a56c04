#pragma once
// UserLoginInterface: the sign-in form (e-mail and password). A press of its sign-in button checks and sends
// the login and listens for its outcome until the first one arrives; a success stores the e-mail as
// "LastLoginUser" (never the password), a failure shows "Log in failed: <why>" and makes the form usable again.
//
// A login reply can succeed while the user record that must follow fails or never comes, and then neither
// outcome is raised: after kOutcomeTimeout seconds without one the attempt counts as failed, so the form never
// stays greyed out.
//
// Opening (enabling) the form: the prefill list hidden, the e-mail from "LastLoginUser", the password and the
// status emptied, the form usable.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Common::Mother::Rewrite::Login {

class UserLoginInterface : public Engine::Behaviour {
 public:
  static constexpr std::string_view kLastLoginUserKey = "LastLoginUser";
  static constexpr float kOutcomeTimeout = 20.0f;

  // ---- set in the scene
  Engine::Ref<Engine::Button> loginBtn;
  Engine::Ref<Engine::Button> cancelBtn;
  Engine::Ref<Engine::Button> signUpBtn;
  Engine::Ref<Engine::InputField> emailField;
  Engine::Ref<Engine::InputField> passwordField;
  Engine::Ref<Engine::Text> userMessage;
  Engine::Ref<Engine::GameObject> prefillDropdownContainer;  // optional
  Engine::Ref<Engine::GameObject> prefillDropdown;

  static std::string LastLoginUsername();
  static void SetLastLoginUsername(std::string_view name);

  void Login();
  void Cancel();
  void SignUp();
  void LoginSuccess();
  void LoginAttemptFailed(const std::string& error);
  void SetFormInteractable(bool interactable);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StopListening();
  void ShowMessage(const std::string& text);
  Engine::ButtonBindings bindings_;
  Engine::EventHandle onLogin_, onLoginFailed_;
};

}  // namespace Common::Mother::Rewrite::Login
