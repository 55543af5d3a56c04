/*
 * Runs one login attempt at a time through the sign-in form. Login subscribes to both outcomes,
 * starts the timeout, locks the form and only then sends; whichever outcome comes first calls
 * StopListening, which also cancels the timeout. A failure unlocks the form, while a success
 * leaves it locked, and OnEnable unlocks it at the next opening.
 */
#include "hub/accounts/UserLoginInterface.h"

#include "backend/UserAPI.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "hub/accounts/HubForms.h"
#include "hub/accounts/LoginInterface.h"

namespace Common::Mother::Rewrite::Login {

using Common::Core::API::UserAPI;

namespace {
// Shared name by which StopListening cancels the delayed call that Login set up.
constexpr std::string_view kTimeoutCall = "LoginTimedOut";
}  // namespace

std::string UserLoginInterface::LastLoginUsername() { return Engine::Prefs::GetString(kLastLoginUserKey); }

void UserLoginInterface::SetLastLoginUsername(std::string_view name) {
  Engine::Prefs::SetString(kLastLoginUserKey, name);
  Engine::Prefs::Save();
}

void UserLoginInterface::OnEnable() {
  if (prefillDropdownContainer) {
    prefillDropdownContainer->SetActive(false);
  } else if (prefillDropdown) {
    prefillDropdown->SetActive(false);
  }
  if (emailField) emailField->SetTextWithoutNotify(LastLoginUsername());
  if (passwordField) passwordField->SetTextWithoutNotify("");
  ShowMessage("");
  SetFormInteractable(true);
  bindings_.Bind(loginBtn, [this] { Login(); });
  bindings_.Bind(cancelBtn, [this] { Cancel(); });
  bindings_.Bind(signUpBtn, [this] { SignUp(); });
}

void UserLoginInterface::OnDisable() {
  bindings_.Clear();
  StopListening();
}

void UserLoginInterface::ShowMessage(const std::string& text) {
  if (userMessage) userMessage->text = text;
}

void UserLoginInterface::StopListening() {
  UserAPI::onLogin.Remove(onLogin_);
  UserAPI::onLoginFailed.Remove(onLoginFailed_);
  onLogin_ = onLoginFailed_ = {};
  CancelInvoke(kTimeoutCall);
}

void UserLoginInterface::Login() {
  // Forgets the stored e-mail until this attempt succeeds, so a failed one leaves the field empty
  // at the next opening.
  SetLastLoginUsername("");
  ShowMessage("Attempting to log in...");
  StopListening();
  onLogin_ = UserAPI::onLogin.Add([this] { LoginSuccess(); });
  onLoginFailed_ = UserAPI::onLoginFailed.Add([this](const std::string& error) { LoginAttemptFailed(error); });
  Invoke(kTimeoutCall, [this] { LoginAttemptFailed(""); }, kOutcomeTimeout);
  // Must precede the call below: a failure reported from inside it unlocks the form, and locking
  // afterwards would leave it greyed out with no timeout pending.
  SetFormInteractable(false);
  Redesign::App::LoginInterface::Login(emailField ? emailField->text() : std::string(),
                                       passwordField ? passwordField->text() : std::string(),
                                       [this](const std::string& error) { LoginAttemptFailed(error); });
}

void UserLoginInterface::LoginSuccess() {
  Engine::Log::Info("LOGIN SUCCESS");
  // The field has been locked since the attempt was sent, so it still holds the e-mail that was
  // used.
  SetLastLoginUsername(emailField ? emailField->text() : std::string());
  ShowMessage("Fetching profile data...");
  StopListening();
}

void UserLoginInterface::LoginAttemptFailed(const std::string& error) {
  // The timeout passes an empty error, which gives the plain text without a colon.
  ShowMessage(error.empty() ? "Log in failed" : "Log in failed: " + error);
  StopListening();
  SetFormInteractable(true);
}

void UserLoginInterface::Cancel() { HubForms::CloseAll(); }

void UserLoginInterface::SignUp() { HubForms::OpenSignUp(); }

void UserLoginInterface::SetFormInteractable(bool interactable) {
  for (const Engine::Ref<Engine::InputField>& field : {emailField, passwordField})
    if (field) field->interactable = interactable;
  for (const Engine::Ref<Engine::Button>& button : {loginBtn, cancelBtn, signUpBtn})
    if (button) button->interactable = interactable;
}

}  // namespace Common::Mother::Rewrite::Login
