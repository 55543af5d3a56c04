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

void MotherPlayerAnonController::Bind(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
  if (button) bindings_.push_back({button, button->onClick.AddListener(std::move(action))});
}

void MotherPlayerAnonController::OnEnable() {
  Bind(fbLoginBtn, [this] { FacebookPressed(); });
  Bind(qvLoginBtn, [this] { SignInWithQVPressed(); });
  Bind(registerQvBtn, [this] { RegisterPressed(); });
  Bind(continueAsGuestBtn, [this] { ContinueAsGuestPressed(); });
  if (AccountServices::AppleSupported()) {
    Bind(appleLoginBtn, [this] { AppleSignInPressed(); });
  } else if (appleLoginBtn) {
    appleLoginBtn->gameObject()->SetActive(false);
  }
  Bind(openSignInBtn, [this] { SetSignInModalOpen(true); });
  Bind(closeSignInBtn, [this] { SetSignInModalOpen(false); });
  onLogin_ = UserAPI::onLogin.Add([this] { OnLogin(); });
  SetSignInModalOpen(false);
}

void MotherPlayerAnonController::OnDisable() {
  for (const Binding& binding : bindings_)
    if (binding.button) binding.button->onClick.RemoveListener(binding.handle);
  bindings_.clear();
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
