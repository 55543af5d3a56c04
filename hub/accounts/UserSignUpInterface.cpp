/*
 * Runs the registration form from opening to outcome. Enabling it resets the fields and binds the
 * buttons; a sign-up press subscribes to the backend's two registration events, locks the form and
 * passes the field texts to LoginInterface::SignUp, whose error callback ends in SignUpFailed just
 * as the failure event does. Either outcome drops both subscriptions, and a failure also unlocks
 * the form. The Facebook and Apple entry points set a flag that travels with the next sign-up, so
 * they must run after OnEnable, which clears it.
 */
#include "hub/accounts/UserSignUpInterface.h"

#include <charconv>

#include "backend/FacebookLoginSystem.h"
#include "backend/UserAPI.h"
#include "foundation/alerts/UserAlert.h"
#include "hub/HubServices.h"
#include "hub/accounts/AccountServices.h"
#include "hub/accounts/HubForms.h"
#include "hub/accounts/LoginInterface.h"

namespace Common::Mother::Rewrite::Login {

using Common::Core::API::UserAPI;
using Common::Core::AppUI::Universal::UserAlert;

// The whole text has to be one number that fits an int: "12" gives 12, while "12a", " 12", an
// empty text and a number that overflows give 0. A minus is accepted, so "-5" gives -5 and the
// caller has to test the sign.
int UserSignUpInterface::ReferralOf(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string UserSignUpInterface::TextOf(const Engine::Ref<Engine::InputField>& field) const {
  return field ? field->text() : std::string();
}

void UserSignUpInterface::ShowMessage(const std::string& text) {
  if (userMessageText) userMessageText->text = text;
}

void UserSignUpInterface::OnEnable() {
  for (const auto& field : {firstNameField, lastNameField, emailField, usernameField, passwordField,
                            confirmPasswordField, referralField})
    if (field) field->SetTextWithoutNotify("");
  for (const auto& field : {firstNameField, lastNameField, emailField, passwordField, confirmPasswordField})
    if (field) field->gameObject()->SetActive(true);
  ShowMessage("");
  if (termsToggle) termsToggle->SetIsOnWithoutNotify(false);
  isFacebookRegistration = false;
  isAppleRegistration = false;
  SetFormInteractable(true);
  bindings_.Bind(signUpBtn, [this] { SignUp(); });
  bindings_.Bind(cancelBtn, [this] { Close(); });
  bindings_.Bind(termsBtn, [this] { ShowTerms(); });
  bindings_.Bind(facebookSignInBtn, [this] { FacebookPressed(); });
}

void UserSignUpInterface::OnDisable() {
  bindings_.Clear();
  StopListening();
}

// Runs before each new subscription, on either outcome and on disable, so the form holds at most
// one pair of handlers. They capture this and must not stay registered once the form is disabled.
void UserSignUpInterface::StopListening() {
  UserAPI::onRegistrationSuccess.Remove(onSuccess_);
  UserAPI::onRegistrationFailed.Remove(onFailed_);
  onSuccess_ = onFailed_ = {};
}

void UserSignUpInterface::SignUp() {
  StopListening();
  // Subscribed before the request goes out, so that an answer cannot arrive while nobody listens.
  onSuccess_ = UserAPI::onRegistrationSuccess.Add([this] { RegistrationSuccess(); });
  onFailed_ = UserAPI::onRegistrationFailed.Add([this](const std::string& error) { SignUpFailed(error); });
  ShowMessage("Registering with Quendral...");
  // A code is the referring player's id: text that is not one (a lone minus, zero, a negative or too long
  // number) is refused by the rules rather than sent as no referral.
  const std::string referralText = TextOf(referralField);
  int referral = ReferralOf(referralText);
  // So "abc", "0" and "-5" become kUnreadableReferral, an empty field stays 0 and "42" is sent as
  // 42.
  if (!referralText.empty() && referral <= 0) referral = Redesign::App::LoginInterface::kUnreadableReferral;
  // Locked before the call: should the error callback run inside it, SignUpFailed unlocks the
  // form, and a lock set afterwards would undo that.
  SetFormInteractable(false);
  Redesign::App::LoginInterface::SignUp(TextOf(firstNameField), TextOf(lastNameField), TextOf(emailField),
                                        TextOf(usernameField), TextOf(passwordField), TextOf(confirmPasswordField),
                                        termsToggle && termsToggle->isOn(),
                                        [this](const std::string& error) { SignUpFailed(error); },
                                        isFacebookRegistration, isAppleRegistration, referral);
}

// The form is left locked here; SignUpFailed or the next OnEnable unlocks it.
void UserSignUpInterface::RegistrationSuccess() {
  StopListening();
  ShowMessage("Fetching profile data...");
  Common::Core::API::FacebookLoginSystem::LogCompleteRegistrationEvent(isFacebookRegistration ? "facebook" : "email");
}

void UserSignUpInterface::SignUpFailed(const std::string& error) {
  StopListening();
  // The two codes are matched exactly; any other text is shown to the player as it came.
  if (error == "email") {
    ShowMessage("This email has already been registered");
  } else if (error == "nickname") {
    ShowMessage("This nickname is already in use");
  } else {
    ShowMessage("Sign up failed: " + error);
  }
  SetFormInteractable(true);
}

void UserSignUpInterface::Close() { HubForms::CloseAll(); }

void UserSignUpInterface::ShowTerms() {
  if (AccountServices::OpenWebsitePage) AccountServices::OpenWebsitePage(Common::Core::API::PublicConstants::URLType::TermsConditions);
}

void UserSignUpInterface::FacebookPressed() {
  if (!HubForms::FacebookAvailable()) return;
  // These three stay locked until FacebookLoginComplete, so the player cannot send or leave the
  // form from its buttons while the sign-in runs.
  for (const auto& button : {signUpBtn, cancelBtn, facebookSignInBtn})
    if (button) button->interactable = false;
  HubForms::StartFacebookSignIn(facebookListener_, [this] { FacebookLoginComplete(); });
}

void UserSignUpInterface::FacebookLoginComplete() {
  HubForms::StopFacebookListener(facebookListener_);
  for (const auto& button : {signUpBtn, cancelBtn, facebookSignInBtn})
    if (button) button->interactable = true;
}

void UserSignUpInterface::SignUpWithFacebook(const std::string& firstName, const std::string& lastName,
                                             const std::string& email) {
  UserAlert::Show(UserAlert::AlertType::PersonalInfoRequired_Facebook);
  isFacebookRegistration = true;
  if (firstNameField) firstNameField->SetTextWithoutNotify(firstName);
  if (lastNameField) lastNameField->SetTextWithoutNotify(lastName);
  if (emailField) emailField->SetTextWithoutNotify(email);
  // Hidden password fields are still read by SignUp, so they send what they hold, which is the
  // empty text after a fresh opening.
  for (const auto& field : {passwordField, confirmPasswordField})
    if (field) field->gameObject()->SetActive(false);
}

void UserSignUpInterface::SignUpWithApple() {
  UserAlert::Show(UserAlert::AlertType::PersonalInfoRequired_Apple);
  isAppleRegistration = true;
  if (emailField) emailField->SetTextWithoutNotify(HubServices::LoginName());
}

// The Facebook button is not part of this lock; FacebookPressed and FacebookLoginComplete switch
// it.
void UserSignUpInterface::SetFormInteractable(bool interactable) {
  for (const auto& field : {firstNameField, lastNameField, emailField, usernameField, passwordField,
                            confirmPasswordField, referralField})
    if (field) field->interactable = interactable;
  for (const auto& button : {signUpBtn, cancelBtn, termsBtn})
    if (button) button->interactable = interactable;
  if (termsToggle) termsToggle->interactable = interactable;
}

}  // namespace Common::Mother::Rewrite::Login
