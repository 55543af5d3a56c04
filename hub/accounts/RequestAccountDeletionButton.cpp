/*
 * Ties the button's visibility to the login state and puts a confirmation alert between a press
 * and the deletion request.
 */
#include "hub/accounts/RequestAccountDeletionButton.h"

#include <string>

#include "backend/APIInterface.h"
#include "foundation/alerts/UserAlert.h"
#include "hub/accounts/AccountServices.h"

namespace Common::Mother::Universal::App {

using Common::Core::AppUI::Universal::UserAlert;

void RequestAccountDeletionButton::Start() {
  if (btn) btn->onClick.AddListener([this] { OnButtonPress(); });
}

void RequestAccountDeletionButton::OnEnable() {
  loginWatch_.Start([this] { OnLoginChange(); });
  // Picks up a login or logout that happened while the component was disabled and the watch
  // stopped.
  OnLoginChange();
}

void RequestAccountDeletionButton::OnDisable() {
  loginWatch_.Stop();
}

void RequestAccountDeletionButton::OnLoginChange() {
  if (btn) btn->gameObject()->SetActive(Common::Core::API::APIInterface::IsUserLoggedIn());
}

void RequestAccountDeletionButton::OnButtonPress() {
  UserAlert::Show(UserAlert::LabelType::Warning, std::string(kWarning), true, true,
                  [] {
                    // Runs only on confirmation. The handler is tested at that moment, and when
                    // none is set, confirming sends nothing.
                    if (AccountServices::InitiateAccountDeletion) AccountServices::InitiateAccountDeletion();
                  },
                  {}, "Confirm", "Cancel");
}

}  // namespace Common::Mother::Universal::App
