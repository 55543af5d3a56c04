#pragma once
// HubForms: how the account screens ask the hub root for a form (the rewrite root when one exists, else the
// universal root; nothing without either), and the Facebook sign-in and registration steps both roots and the
// registration form share.
#include <functional>

#include "backend/FacebookUser.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace Common::Mother::Rewrite::Login {

class HubForms {
 public:
  static void CloseAll();
  static void OpenLogin();
  static void OpenSignUp();

  // A Facebook login component exists.
  static bool FacebookAvailable();
  // Starts the Facebook sign-in with read permissions and listens once for its end (onComplete, after which the
  // listener is gone). False, and nothing started, without a Facebook login component.
  static bool StartFacebookSignIn(Engine::EventHandle& listener, std::function<void()> onComplete);
  // Stops listening for the end of a Facebook sign-in.
  static void StopFacebookListener(Engine::EventHandle& listener);
  // The registration form on that object, filled from the Facebook profile (nothing without the form).
  static void FillFacebookRegistration(const Engine::GameObject* signUpForm, const Common::Core::API::FacebookUser& user);
  static void FillAppleRegistration(const Engine::GameObject* signUpForm);
};

}  // namespace Common::Mother::Rewrite::Login
