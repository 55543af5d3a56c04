/*
 * Sends form requests to whichever hub root exists, looking it up on each call so that no root is
 * kept between scenes. The Facebook steps hold no state either: the caller owns the listener
 * handle, passes it to StartFacebookSignIn and gives it back to StopFacebookListener.
 */
#include "hub/accounts/HubForms.h"

#include "backend/FacebookLoginSystem.h"
#include "hub/accounts/UserSignUpInterface.h"
#include "hub/rewrite/Mother.h"
#include "hub/universal/Mother.h"

namespace Common::Mother::Rewrite::Login {

namespace {
using Universal = Common::Mother::Universal::App::Mother;

// Each root has its own enum for the forms, so callers pass the same form in both types and only
// one is used.
void Open(Rewrite::Mother::LoginInterfaceType rewriteType, Universal::UserLoginInterfaceType universalType) {
  if (Rewrite::Mother* tabs = Rewrite::Mother::Instance()) {
    tabs->OpenLoginInterface(rewriteType);
  } else if (Universal* root = Universal::Instance()) {
    root->OpenLoginInterface(universalType);
  }
}
}  // namespace

void HubForms::CloseAll() {
  if (Rewrite::Mother* tabs = Rewrite::Mother::Instance()) {
    tabs->CloseLoginInterfaces();
  } else if (Universal* root = Universal::Instance()) {
    root->CloseLoginInterfaces();
  }
}

void HubForms::OpenLogin() { Open(Rewrite::Mother::LoginInterfaceType::Login, Universal::UserLoginInterfaceType::Login); }

bool HubForms::FacebookAvailable() { return Common::Core::API::FacebookLoginSystem::instance() != nullptr; }

bool HubForms::StartFacebookSignIn(Engine::EventHandle& listener, std::function<void()> onComplete) {
  auto* facebook = Common::Core::API::FacebookLoginSystem::instance();
  if (!facebook) return false;
  // Removes the listener of an earlier attempt, so a second press before the first sign-in ends
  // does not leave two callbacks.
  facebook->loginComplete.Remove(listener);
  // Added before the sign-in starts, so an end reported during the call itself is still heard.
  listener = facebook->loginComplete.Add(std::move(onComplete));
  facebook->LogInWithReadPermissions();
  return true;
}

void HubForms::StopFacebookListener(Engine::EventHandle& listener) {
  if (auto* facebook = Common::Core::API::FacebookLoginSystem::instance()) facebook->loginComplete.Remove(listener);
  // Cleared even when the component is gone, so the caller never keeps a stale handle.
  listener = {};
}

void HubForms::FillFacebookRegistration(const Engine::GameObject* signUpForm, const Common::Core::API::FacebookUser& user) {
  if (auto* form = signUpForm ? signUpForm->GetComponent<UserSignUpInterface>() : nullptr)
    form->SignUpWithFacebook(user.firstName, user.lastName, user.email);
}

void HubForms::FillAppleRegistration(const Engine::GameObject* signUpForm) {
  if (auto* form = signUpForm ? signUpForm->GetComponent<UserSignUpInterface>() : nullptr) form->SignUpWithApple();
}

void HubForms::OpenSignUp() {
  Open(Rewrite::Mother::LoginInterfaceType::SignUp, Universal::UserLoginInterfaceType::SignUp);
}

}  // namespace Common::Mother::Rewrite::Login
