#include "hub/accounts/RequestAccountDeletionButton.h"

#include <string>

#include "backend/APIInterface.h"
#include "backend/UserAPI.h"
#include "foundation/alerts/UserAlert.h"
#include "hub/accounts/AccountServices.h"

namespace Common::Mother::Universal::App {

using Common::Core::API::UserAPI;
using Common::Core::AppUI::Universal::UserAlert;

void RequestAccountDeletionButton::Start() {
  if (btn) btn->onClick.AddListener([this] { OnButtonPress(); });
}

void RequestAccountDeletionButton::OnEnable() {
  onLogin_ = UserAPI::onLogin.Add([this] { OnLoginChange(); });
  onLogout_ = UserAPI::onLogout.Add([this] { OnLoginChange(); });
  OnLoginChange();
}

void RequestAccountDeletionButton::OnDisable() {
  UserAPI::onLogin.Remove(onLogin_);
  UserAPI::onLogout.Remove(onLogout_);
}

void RequestAccountDeletionButton::OnLoginChange() {
  if (btn) btn->gameObject()->SetActive(Common::Core::API::APIInterface::IsUserLoggedIn());
}

void RequestAccountDeletionButton::OnButtonPress() {
  UserAlert::Show(UserAlert::LabelType::Warning, std::string(kWarning), true, true,
                  [] {
                    if (AccountServices::InitiateAccountDeletion) AccountServices::InitiateAccountDeletion();
                  },
                  {}, "Confirm", "Cancel");
}

}  // namespace Common::Mother::Universal::App
