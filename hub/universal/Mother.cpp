/*
 * Drives the hub's root: it decides which content area and which account form are visible, from
 * the login state and from whether the all-games view is open. OnEnable publishes the instance and
 * subscribes to login changes and completed loads, and OnDisable undoes this. Login changes pass
 * through LoginChange, while the all-games buttons go through SetGamesOpen. The Facebook and Apple
 * calls hand the form work to HubForms.
 */
#include "hub/universal/Mother.h"

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "hub/HubServices.h"
#include "hub/accounts/AccountServices.h"
#include "hub/accounts/HubForms.h"
#include "hub/rewrite/MotherGameSetup.h"

namespace Common::Mother::Universal::App {

using Common::Core::API::APIInterface;
using Common::Core::AppUI::Universal::UserAlert;
using Common::Core::Loading::New::Loader;

namespace {
using Engine::Show;
}  // namespace

Mother* Mother::Instance() { return Engine::InstanceSlot<Mother>::Get(); }

void Mother::LoadLoginInterface(UserLoginInterfaceType type) {
  if (Instance()) return;
  Loader::LoadMotherSceneWithCallback(Common::Core::App::Scenes::Mother, [type] {
    // The root is looked up again once the scene has loaded, since none existed when the load was
    // requested.
    if (Mother* root = Instance()) root->OpenLoginInterface(type);
  });
}

// ---------------------------------------------------------------- lifecycle

void Mother::Awake() {
  EnableRaycastBlockPanel(false);
  CloseLoginInterfaces();
  if (allGamesBtn) allGamesBtn->onClick.AddListener([this] { SetGamesOpen(true); });
  if (closeAllGamesBtn) closeAllGamesBtn->onClick.AddListener([this] { SetGamesOpen(false); });
}

void Mother::OnEnable() {
  Engine::InstanceSlot<Mother>::Set(this);
  const bool wide = Common::Core::App::IsWidescreen();
  Show(mobileHeader, wide);
  Show(tabletHeader, !wide);
  // Sets the areas for a player who may already be logged in when the root appears, without
  // waiting for a change.
  LoginChange();
  loginWatch_.Start([this] { LoginChange(); });
  onLoadingComplete_ = Loader::OnLoadingComplete.Add([this] { OnLoadingComplete(); });
}

void Mother::OnDisable() {
  Engine::InstanceSlot<Mother>::Release(this);
  loginWatch_.Stop();
  Loader::OnLoadingComplete.Remove(onLoadingComplete_);
}

void Mother::Start() { HubServices::ResetDefaultGameType(); }

void Mother::OnLoadingComplete() { StartRoutine(RequestUserDetailsNextFrame()); }

Engine::Routine Mother::RequestUserDetailsNextFrame() {
  co_await Engine::NextFrame();
  HubServices::RequestUserDetails();
}

// ---------------------------------------------------------------- areas and forms

bool Mother::GamesViewOpen() const { return gamesContent && gamesContent->activeInHierarchy(); }

Engine::GameObject* Mother::ContentParent() const { return gamesContent ? gamesContent->parent() : nullptr; }

// Each call sets both forms, so opening one closes the other.
void Mother::OpenLoginInterface(UserLoginInterfaceType type) {
  Show(loginInterface, type == UserLoginInterfaceType::Login);
  Show(signUpInterface, type == UserLoginInterfaceType::SignUp);
}

void Mother::CloseLoginInterfaces() {
  Show(loginInterface, false);
  Show(signUpInterface, false);
}

// Goes straight to the visitor area without asking for the login state, and also closes the
// all-games view, which LoginChange would leave open.
void Mother::LogoutMenuReset() {
  Show(anonContent, true);
  Show(memberContent, false);
  Show(gamesContent, false);
  CloseLoginInterfaces();
}

void Mother::SetGamesOpen(bool open) {
  Rewrite::MotherGameSetup* setup = Rewrite::MotherGameSetup::Instance();
  if (open && APIInterface::IsUserLoggedIn()) {
    // The reveal is handed to the set-up and may run later, so it holds a checked reference and
    // does nothing if this root has gone by then.
    Engine::Ref<Mother> self(this);
    auto reveal = [self] {
      if (self) self->ShowGamesView(true);
    };
    if (setup) {
      setup->ResetGameParent(reveal);
    } else {
      reveal();
    }
    return;
  }
  // Reached by a close, and also by an open request without a logged-in user.
  ShowGamesView(false);
}

void Mother::ShowGamesView(bool open) {
  Show(memberContent, !open);
  Show(gamesContent, open);
}

// An open all-games view keeps both other areas hidden, whatever the login state: a login while it
// is open hides the visitor area but does not show the member area. The forms close on a login
// only, so a logged-out refresh leaves a form the player is filling in open.
void Mother::LoginChange() {
  const bool viewOpen = GamesViewOpen();
  if (APIInterface::IsUserLoggedIn()) {
    Show(anonContent, false);
    Show(memberContent, !viewOpen);
    CloseLoginInterfaces();
  } else {
    Show(anonContent, !viewOpen);
    Show(memberContent, false);
  }
}

// ---------------------------------------------------------------- outside sign-in

void Mother::LoginWithFacebook() {
  if (!Common::Core::API::Connection::IsConnected()) {
    UserAlert::Show(UserAlert::AlertType::NetworkIssue);
    return;
  }
  // The blocker goes up before the sign-in starts: a sign-in may end within the call.
  if (!Rewrite::Login::HubForms::FacebookAvailable()) return;
  EnableRaycastBlockPanel(true);
  Rewrite::Login::HubForms::StartFacebookSignIn(facebookListener_, [this] { FacebookLoginComplete(); });
}

// Takes down what LoginWithFacebook put up, the listener and the blocker; without this call the
// blocker would go on covering the hub.
void Mother::FacebookLoginComplete() {
  Rewrite::Login::HubForms::StopFacebookListener(facebookListener_);
  EnableRaycastBlockPanel(false);
}

void Mother::RegisterFacebookAccount(const Common::Core::API::FacebookUser& user) {
  // The form is shown before it is filled, and RegisterAppleAccount keeps the same order.
  OpenLoginInterface(UserLoginInterfaceType::SignUp);
  Rewrite::Login::HubForms::FillFacebookRegistration(signUpInterface.Get(), user);
}

void Mother::RegisterAppleAccount() {
  OpenLoginInterface(UserLoginInterfaceType::SignUp);
  Rewrite::Login::HubForms::FillAppleRegistration(signUpInterface.Get());
}

void Mother::LoginWithApple() {
  if (!Common::Core::API::Connection::IsConnected()) {
    UserAlert::Show(UserAlert::AlertType::NetworkIssue);
  } else if (!AccountServices::AppleSupported()) {
    // The anonymous panel hides the button on such a platform; a press that reaches here is still answered.
    UserAlert::Show(UserAlert::LabelType::Account, kAppleNotInThisBuild, true, false, {}, {});
  }
}

void Mother::EnableRaycastBlockPanel(bool enable) { Show(raycastBlockPanel, enable); }

}  // namespace Common::Mother::Universal::App
