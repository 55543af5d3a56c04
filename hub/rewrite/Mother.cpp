/*
 * Drives the hub's tabs, account forms and input blocker. Buttons, login changes and outside
 * callers ask for a tab through the virtual ChangeMenuTab, which ends in ActivateTab, where
 * panels, buttons and activeMenuTab change together. The forms are shown one at a time, and a
 * Facebook sign-in keeps the blocker up from its start until its completion callback.
 */
#include "hub/rewrite/Mother.h"

#include "backend/APIInterface.h"
#include "backend/AppleLoginSystem.h"
#include "backend/Connection.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/alerts/AlertPanel.h"
#include "foundation/theme/ThemeButton.h"
#include "hub/HubServices.h"
#include "hub/accounts/HubForms.h"
#include "hub/rewrite/MotherGameSetup.h"

namespace Common::Mother::Rewrite {

using Common::Core::API::APIInterface;

namespace {
using Engine::Show;
}  // namespace

// The return after the switch serves values outside the enumerators: MenuTab skips 2, so a tab
// cast from 2 gives "?".
std::string_view NameOf(Mother::MenuTab tab) {
  switch (tab) {
    case Mother::MenuTab::Games: return "Games";
    case Mother::MenuTab::Club: return "Club";
    case Mother::MenuTab::None: return "None";
  }
  return "?";
}

Mother* Mother::Instance() { return Engine::InstanceSlot<Mother>::Get(); }

void Mother::OnEnable() {
  // CloseLoginInterfaces does nothing while the slot is empty, so the slot has to be set before
  // OnStart can hide the forms.
  Engine::InstanceSlot<Mother>::Set(this);
  loginWatch_.Start([this] { LoginChange(); });
}

void Mother::OnDisable() {
  Engine::InstanceSlot<Mother>::Release(this);
  loginWatch_.Stop();
}

void Mother::OnStart() {
  EnableRaycastBlockPanel(false);
  AddButtonListeners();
  CloseLoginInterfaces();
  ChangeMenuTab(MenuTab::Games);
  HubServices::RequestUserDetails();
  HubServices::ResetDefaultGameType();
}

void Mother::AddButtonListeners() {
  if (gamesBtn) gamesBtn->onClick.AddListener([this] { ToggleTab(MenuTab::Games); });
  if (playersClubBtn) playersClubBtn->onClick.AddListener([this] { ToggleTab(MenuTab::Club); });
}

void Mother::LoginChange() {
  if (APIInterface::IsUserLoggedIn()) {
    CloseLoginInterfaces();
  } else {
    ChangeMenuTab(MenuTab::None);
  }
}

void Mother::ChangeMenuTab(MenuTab tab) {
  MotherGameSetup* setup = MotherGameSetup::Instance();
  // Without a setup there is no game list to scroll, so the games tab is then activated at once
  // like the others.
  if (tab != MenuTab::Games || !setup) {
    ActivateTab(tab);
    return;
  }
  // The wait runs as a routine of the setup, not of this root, so the root may be gone when the
  // callback comes.
  Engine::Ref<Mother> self(this);
  setup->WaitFrameAndResetGameScrollRect([self] {
    if (self) self->ActivateTab(MenuTab::Games);
  });
}

void Mother::ActivateTab(MenuTab tab) {
  Show(gamesPanel, tab == MenuTab::Games);
  if (playersClubPanel) {
    // The club panel's object is not deactivated; its canvas group hides it, and one is added on
    // first use if the panel has none. For Games or None the alpha is 0 and both flags are false,
    // so the invisible panel does not catch presses meant for what lies behind it.
    Engine::CanvasGroup& group = *[this] {
      auto* found = playersClubPanel->GetComponent<Engine::CanvasGroup>();
      return found ? found : playersClubPanel->AddComponent<Engine::CanvasGroup>();
    }();
    const bool club = tab == MenuTab::Club;
    group.alpha = club ? 1.0f : 0.0f;
    group.interactable = club;
    group.blocksRaycasts = club;
  }
  // The open tab's own button is switched off: Club leaves only the games button usable, None
  // leaves both.
  SetButtonInteractable(gamesBtn, tab != MenuTab::Games);
  SetButtonInteractable(playersClubBtn, tab != MenuTab::Club);
  activeMenuTab = tab;
}

void Mother::SetButtonInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
  if (!button) return;
  // A ThemeButton on the same object takes the change through its own setter; the plain flag is
  // written only when there is none.
  if (auto* themed = button->gameObject()->GetComponent<Common::Theme::ThemeButton>()) {
    themed->SetInteractable(interactable);
  } else {
    button->interactable = interactable;
  }
}

void Mother::OpenLoginInterface(LoginInterfaceType type) {
  // Each form is compared with the requested type, so opening one closes the others: SignUp gives
  // false, true, false.
  Show(loginInterface, type == LoginInterfaceType::Login);
  Show(signUpInterface, type == LoginInterfaceType::SignUp);
  Show(updateEmailInterface, type == LoginInterfaceType::UpdateEmail);
}

void Mother::CloseLoginInterfaces() {
  if (destroying_ || !Instance()) return;
  Show(loginInterface, false);
  Show(signUpInterface, false);
  Show(updateEmailInterface, false);
}

void Mother::OpenSignInSelection() {
  // The members area with its sign-in choice comes with the account screens; until then there is none.
}

void Mother::LoginWithFacebook() {
  if (!Common::Core::API::Connection::IsConnected()) {
    // The game alert panel lives in game scenes; in the hub there is none and the message is only logged.
    if (Common::Core::AppUI::AlertPanel* panel = Common::Core::AppUI::AlertPanel::Instance()) {
      panel->OpenAlert(std::string(UserNetworkErrorString), false, false);
    } else {
      Engine::Log::Info("Mother: ", UserNetworkErrorString);
    }
    return;
  }
  // The blocker goes up before the sign-in starts: a sign-in may end within the call.
  if (!Rewrite::Login::HubForms::FacebookAvailable()) return;
  // Raised only after both early returns, since those paths start no sign-in whose completion
  // would lower it again.
  EnableRaycastBlockPanel(true);
  Rewrite::Login::HubForms::StartFacebookSignIn(facebookListener_, [this] { FacebookLoginComplete(); });
}

void Mother::FacebookLoginComplete() {
  Rewrite::Login::HubForms::StopFacebookListener(facebookListener_);
  EnableRaycastBlockPanel(false);
}

void Mother::AppleLoginComplete() {
  if (auto* apple = Common::Core::API::Apple::AppleLoginSystem::Instance()) apple->loginComplete.Remove(appleListener_);
  // The handle is cleared and the blocker lowered even when there is no AppleLoginSystem instance
  // to remove the listener from.
  appleListener_ = {};
  EnableRaycastBlockPanel(false);
}

void Mother::RegisterFacebookAccount(const Common::Core::API::FacebookUser& user) {
  // This also hides the other two forms, leaving the prefilled one alone on screen.
  OpenLoginInterface(LoginInterfaceType::SignUp);
  Login::HubForms::FillFacebookRegistration(signUpInterface.Get(), user);
}

void Mother::RegisterAppleAccount() {
  OpenLoginInterface(LoginInterfaceType::SignUp);
  Login::HubForms::FillAppleRegistration(signUpInterface.Get());
}

void Mother::ShowRedeemables() { ChangeMenuTab(MenuTab::Club); }

void Mother::EnableRaycastBlockPanel(bool enable) { Show(raycastBlockPanel, enable); }

}  // namespace Common::Mother::Rewrite
