#pragma once
// FacebookLoginSystem: the Facebook side of a Facebook login, over the platform's social-login layer
// (Engine::SocialLogin): initialise the SDK, log in with read permissions, ask the graph for the profile and hand
// the account to UserAPI::PostFacebookLogin. A kept-alive component; its instance event loginComplete is raised
// when an attempt ends (with or without a login).
//
// A platform without the SDK (the desktop's stand-in never initialises) cannot sign in: once the start-up has
// found it missing, a sign-in attempt tells the player so in an Account alert and ends at once, without a login.
//
// When the SDK starts already logged in and the stored credentials are Facebook ones, the component renews the
// app login itself (UserAPI::PostLoginFromStoredCredentials leaves such credentials alone).
#include <map>
#include <string>

#include "backend/FacebookUser.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/platform/SocialLogin.h"

namespace Common::Core::API {

class FacebookLoginSystem : public Engine::Behaviour {
 public:
  using FacebookUser = API::FacebookUser;

  Engine::Event<> loginComplete;

  static FacebookLoginSystem* instance();
  static FacebookLoginSystem* GetInstance() { return instance(); }
  // The SDK is initialised and logged in.
  static bool IsLoggedIn();

  static constexpr const char* kNotInThisBuild = "Facebook sign-in is not available in this build.";

  void LogInWithReadPermissions();
  void RequestLoginDetails();
  void AuthCallback(const Engine::SocialLoginResult& result);
  void HandleLoginDetailsResponse(const Engine::SocialGraphResult& result);

  // Logs out of Facebook when the SDK reports a login.
  static void LogOut();
  void LogoutFacebookAccount() { LogOut(); }
  // Raises loginComplete of the instance, when there is one.
  static void LoginWithFacebookComplete();
  // The app event "fb_mobile_complete_registration" with "fb_registration_method" ("facebook" or "email").
  static void LogCompleteRegistrationEvent(const std::string& registrationType);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void InitCallback();

  bool sdkMissing_ = false;   // the SDK's start-up ended uninitialised
};

}  // namespace Common::Core::API
