/*
 * Runs a Facebook login as a chain of SDK callbacks, each step starting the next: Awake starts the
 * SDK, an attempt ends in AuthCallback, the graph is asked for the profile, and its answer goes to
 * UserAPI. The callbacks hold an Engine::Ref and test it, so an answer that comes after the
 * component is gone does nothing. An attempt that ends without a login raises loginComplete here;
 * after a login, LoginWithFacebookComplete is the way to raise it.
 */
#include "backend/FacebookLoginSystem.h"

#include "backend/Persistence.h"
#include "backend/UserAPI.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "foundation/alerts/UserAlert.h"

namespace Common::Core::API {

namespace {
Engine::SocialLogin& Sdk() { return Engine::SocialLogin::Current(); }
}  // namespace

FacebookLoginSystem* FacebookLoginSystem::instance() { return Engine::InstanceSlot<FacebookLoginSystem>::Get(); }

// The order matters: the login state is asked only of an initialised SDK.
bool FacebookLoginSystem::IsLoggedIn() { return Sdk().IsInitialized() && Sdk().IsLoggedIn(); }

void FacebookLoginSystem::Awake() {
  Engine::InstanceSlot<FacebookLoginSystem>::Set(this);
  Engine::DontDestroyOnLoad(gameObject());
  // An SDK that is already up gets no second Init, and this path skips the login renewal done in
  // InitCallback.
  if (Sdk().IsInitialized()) {
    Sdk().ActivateApp();
    return;
  }
  const Engine::Ref<FacebookLoginSystem> self(this);
  Sdk().Init([self] {
    if (FacebookLoginSystem* system = self.Get()) system->InitCallback();
  });
}

void FacebookLoginSystem::OnDestroy() { Engine::InstanceSlot<FacebookLoginSystem>::Release(this); }

void FacebookLoginSystem::InitCallback() {
  if (!Sdk().IsInitialized()) {
    // A warning: the desktop has no such SDK, and the app runs on without Facebook.
    Engine::Log::Warning("Failed to Initialize the Facebook SDK");
    // Set only once Init has answered, so a press before that still goes to the SDK.
    sdkMissing_ = true;
    return;
  }
  Sdk().ActivateApp();
  // Both must hold: an SDK session beside stored e-mail credentials starts no Facebook login.
  if (Sdk().IsLoggedIn() && Persistence::LoginCredentials().isFacebook) RequestLoginDetails();
}

void FacebookLoginSystem::LogInWithReadPermissions() {
  if (sdkMissing_) {
    // A press that answers nothing looks broken; the form and the hub wait for the attempt's end.
    using Common::Core::AppUI::Universal::UserAlert;
    UserAlert::Show(UserAlert::LabelType::Account, kNotInThisBuild, true, false, {}, {});
    loginComplete.Raise();
    return;
  }
  const Engine::Ref<FacebookLoginSystem> self(this);
  Sdk().LogInWithReadPermissions({"public_profile", "email"}, [self](const Engine::SocialLoginResult& result) {
    if (FacebookLoginSystem* system = self.Get()) system->AuthCallback(result);
  });
}

void FacebookLoginSystem::AuthCallback(const Engine::SocialLoginResult&) {
  // The result argument is ignored: the SDK's own state decides whether the attempt brought a
  // login.
  if (IsLoggedIn())
    RequestLoginDetails();
  else
    loginComplete.Raise();
}

void FacebookLoginSystem::RequestLoginDetails() {
  const Engine::Ref<FacebookLoginSystem> self(this);
  Sdk().GraphGet("me?fields=name,email,first_name,last_name", [self](const Engine::SocialGraphResult& result) {
    if (FacebookLoginSystem* system = self.Get()) system->HandleLoginDetailsResponse(result);
  });
}

void FacebookLoginSystem::HandleLoginDetailsResponse(const Engine::SocialGraphResult& result) {
  UserAPI::PostFacebookLogin(FacebookUser::FromGraph(result.values, Sdk().AccessToken()));
}

void FacebookLoginSystem::LogOut() {
  if (IsLoggedIn()) Sdk().LogOut();
}

void FacebookLoginSystem::LoginWithFacebookComplete() {
  if (FacebookLoginSystem* system = instance()) system->loginComplete.Raise();
}

void FacebookLoginSystem::LogCompleteRegistrationEvent(const std::string& registrationType) {
  Sdk().LogAppEvent("fb_mobile_complete_registration", {{"fb_registration_method", registrationType}});
}

}  // namespace Common::Core::API
