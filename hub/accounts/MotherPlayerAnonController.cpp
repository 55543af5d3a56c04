/*
 * Runs the sign-in panel for a player without an account. Its buttons open or close the modal, or
 * hand the login to the hub's root object; a press does nothing there when no hub instance exists.
 * The login handlers do not close the modal themselves: that comes from the UserAPI login event,
 * so a failed or abandoned login leaves the choice open.
 */
#include "hub/accounts/MotherPlayerAnonController.h"

#include "backend/UserAPI.h"
#include "engine/core/Str.h"
#include "foundation/catalogue/GameData.h"
#include "hub/accounts/AccountServices.h"
#include "hub/universal/Mother.h"

namespace Common::Mother::Universal::App {

using Common::Core::API::UserAPI;

std::string MotherPlayerAnonController::NumGamesText(int count) {
  return Engine::Str("Play ", count, " video poker games for free");
}

void MotherPlayerAnonController::SetNumGamesLabel() {
  if (numGamesLabel) numGamesLabel->text = NumGamesText(Common::Core::GameData::CountGames());
}

void MotherPlayerAnonController::OnEnable() {
  bindings_.Bind(fbLoginBtn, [this] { FacebookPressed(); });
  bindings_.Bind(qvLoginBtn, [this] { SignInWithQVPressed(); });
  bindings_.Bind(registerQvBtn, [this] { RegisterPressed(); });
  bindings_.Bind(continueAsGuestBtn, [this] { ContinueAsGuestPressed(); });
  // Without Apple support the button is hidden instead of bound, and nothing here shows it again.
  if (AccountServices::AppleSupported()) {
    bindings_.Bind(appleLoginBtn, [this] { AppleSignInPressed(); });
  } else if (appleLoginBtn) {
    appleLoginBtn->gameObject()->SetActive(false);
  }
  bindings_.Bind(openSignInBtn, [this] { SetSignInModalOpen(true); });
  bindings_.Bind(closeSignInBtn, [this] { SetSignInModalOpen(false); });
  // The handle is kept because OnDisable needs it to remove this subscription; left in place, the
  // callback would go on using this object after the panel is disabled or gone.
  onLogin_ = UserAPI::onLogin.Add([this] { OnLogin(); });
  // Each enable starts with the modal closed, even if it was open when the panel was last
  // disabled.
  SetSignInModalOpen(false);
}

void MotherPlayerAnonController::OnDisable() {
  bindings_.Clear();
  UserAPI::onLogin.Remove(onLogin_);
}

void MotherPlayerAnonController::SetSignInModalOpen(bool open) {
  if (signInModal) signInModal->SetActive(open);
}

void MotherPlayerAnonController::FacebookPressed() {
  if (Mother* root = Mother::Instance()) root->LoginWithFacebook();
}

void MotherPlayerAnonController::SignInWithQVPressed() {
  if (Mother* root = Mother::Instance()) root->OpenLoginInterface(Mother::UserLoginInterfaceType::Login);
}

void MotherPlayerAnonController::RegisterPressed() {
  if (Mother* root = Mother::Instance()) root->OpenLoginInterface(Mother::UserLoginInterfaceType::SignUp);
}

void MotherPlayerAnonController::AppleSignInPressed() {
  if (Mother* root = Mother::Instance()) root->LoginWithApple();
}

}  // namespace Common::Mother::Universal::App
