/*
 * Drives the sign-in choice and the account buttons of the members area. The base class's login
 * watch calls UpdateUI, which swaps the logged-in and logged-out objects, while the button
 * handlers pass the work on to the hub's root object or to the AccountServices hooks. The e-mail,
 * Facebook and guest handlers also record the chosen method in Persistence, and each choice ends
 * by closing the panel.
 */
#include "hub/accounts/MotherMembersArea.h"

#include "backend/APIInterface.h"
#include "backend/Persistence.h"
#include "engine/core/InstanceSlot.h"
#include "hub/accounts/AccountServices.h"
#include "hub/rewrite/Mother.h"

namespace Common::Mother::Rewrite {

using Common::Core::API::Persistence;

MotherMembersArea* MotherMembersArea::_instance() { return Engine::InstanceSlot<MotherMembersArea>::Get(); }

// There are two more gaps than buttons: four buttons give 4 x 60 + 6 x 14.66 = 327.96, and none
// still gives 29.32.
float MotherMembersArea::SelectionHeight(int activeButtons) {
  return static_cast<float>(activeButtons) * kButtonHeight + static_cast<float>(activeButtons + 2) * kButtonGap;
}

// Only the instance is set on creation; the first refresh comes with the enable hook.
void MotherMembersArea::Awake() { Engine::InstanceSlot<MotherMembersArea>::Set(this); }

void MotherMembersArea::Start() {
  // This listener is added outside bindings_, so the Clear in OnDisable leaves it in place.
  if (statsBtn) statsBtn->onClick.AddListener([this] { StatsPressed(); });
  if (loginSelection) loginSelection->SetActive(false);
  if (appleBtnGrp) appleBtnGrp->SetActive(false);
  if (!selectionContent) return;
  int active = 0;
  selectionContent->gameObject()->Walk([&active](Engine::GameObject& object) {
    if (object.activeInHierarchy() && object.GetComponent<Engine::Button>()) ++active;
  }, false);
  selectionContent->sizeDelta.y = SelectionHeight(active);
}

void MotherMembersArea::OnEnable() {
  // The base call starts the login watch and refreshes the area; without it the area would stop
  // following logins.
  MotherLoggedInArea::OnEnable();
  const std::vector<std::pair<Engine::Ref<Engine::Button>, std::function<void()>>> wiring = {
      {loginBtn, [this] { OpenSignInSelection(); }},        {loginFacebookBtn, [this] { LoginWithFacebookPressed(); }},
      {signUpBtn, [this] { SignUpPressed(); }},             {loginEmailBtn, [this] { LoginWithEmailPressed(); }},
      {playAsGuestBtn, [this] { ContinueAsGuest(); }},      {logoutButton, [this] { LogOutPressed(); }},
      {accountButton, [this] { MyAccountPressed(); }},
  };
  for (const auto& [button, action] : wiring) bindings_.Bind(button, action);
}

void MotherMembersArea::OnDisable() {
  MotherLoggedInArea::OnDisable();
  // Drops every handler bound in OnEnable, so that the next enable does not bind them twice.
  bindings_.Clear();
}

void MotherMembersArea::UpdateUI() {
  const bool loggedIn = Common::Core::API::APIInterface::IsUserLoggedIn();
  if (loggedInUi) loggedInUi->SetActive(loggedIn);
  if (loggedOutUi) loggedOutUi->SetActive(!loggedIn);
}

void MotherMembersArea::OpenSignInSelection() {
  if (loginSelection) loginSelection->SetActive(true);
}

void MotherMembersArea::HideLoginInterface() {
  if (loginSelection) loginSelection->SetActive(false);
}

void MotherMembersArea::LoginWithEmailPressed() {
  // The method is recorded before the form opens, so it is already set whatever the player then
  // does there, including giving up.
  Persistence::LastAuthMethod = Persistence::AuthMethod::Email;
  if (Mother* root = Mother::Instance()) root->OpenLoginInterface(Mother::LoginInterfaceType::Login);
  HideLoginInterface();
}

void MotherMembersArea::LoginWithFacebookPressed() {
  Persistence::LastAuthMethod = Persistence::AuthMethod::Facebook;
  if (Mother* root = Mother::Instance()) root->LoginWithFacebook();
  // The panel closes as soon as the login has been asked for, without waiting for its outcome, and
  // also when there is no hub instance.
  HideLoginInterface();
}

// Unlike the other choices, this one leaves LastAuthMethod as it was.
void MotherMembersArea::SignUpPressed() {
  if (Mother* root = Mother::Instance()) root->OpenLoginInterface(Mother::LoginInterfaceType::SignUp);
  HideLoginInterface();
}

// Playing as a guest starts no login: it records None as the method and closes the panel.
void MotherMembersArea::ContinueAsGuest() {
  Persistence::LastAuthMethod = Persistence::AuthMethod::None;
  HideLoginInterface();
}

void MotherMembersArea::StatsPressed() {
  // The hook may be unset, in which case the press does nothing; the account and logout buttons
  // follow the same rule.
  if (AccountServices::OpenWebsitePage) AccountServices::OpenWebsitePage(Common::Core::API::PublicConstants::URLType::Stats);
}

void MotherMembersArea::MyAccountPressed() {
  if (AccountServices::OpenWebsitePage) AccountServices::OpenWebsitePage(Common::Core::API::PublicConstants::URLType::Account);
}

void MotherMembersArea::LogOutPressed() {
  if (AccountServices::LogOut) AccountServices::LogOut();
}

}  // namespace Common::Mother::Rewrite
