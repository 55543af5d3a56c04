#pragma once
// UserSignUpInterface: the registration form, which also completes a registration begun through Facebook or
// Sign in with Apple. A press of its sign-up button checks and sends the registration and listens for its
// outcome until the first one arrives: a success hands over to the login that follows (the hub root closes the
// forms on it), a failure names a duplicate e-mail or nickname or repeats the server's reason.
//
// Opening (enabling) the form: every field and the status emptied, the terms toggle off, both registration
// flags cleared, the fields a Facebook registration hid shown again, the form usable.
// The referral field holds a whole number; empty, or text that is not one, sends 0 (no referral).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Common::Mother::Rewrite::Login {

class UserSignUpInterface : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::InputField> firstNameField, lastNameField, emailField, usernameField, passwordField,
      confirmPasswordField, referralField;
  Engine::Ref<Engine::Toggle> termsToggle;
  Engine::Ref<Engine::Text> userMessageText;
  Engine::Ref<Engine::Button> facebookSignInBtn, signUpBtn, cancelBtn, termsBtn;
  Engine::Ref<Engine::GameObject> referralGrp;

  bool isFacebookRegistration = false;
  bool isAppleRegistration = false;

  // The referral a field's text stands for.
  static int ReferralOf(const std::string& text);

  void SignUp();
  void Close();
  void ShowTerms();
  void FacebookPressed();
  void RegistrationSuccess();
  void SignUpFailed(const std::string& error);
  void FacebookLoginComplete();
  // The hub root hands over the Facebook profile when the backend asks for a registration after a Facebook
  // sign-in: the personal-information alert, the profile's names and address, no password fields.
  void SignUpWithFacebook(const std::string& firstName, const std::string& lastName, const std::string& email);
  void SignUpWithApple();
  void SetFormInteractable(bool interactable);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StopListening();
  void ShowMessage(const std::string& text);
  std::string TextOf(const Engine::Ref<Engine::InputField>& field) const;
  Engine::ButtonBindings bindings_;
  Engine::EventHandle onSuccess_, onFailed_, facebookListener_;
};

}  // namespace Common::Mother::Rewrite::Login
