/*
 * Drives the change of the account's e-mail address. ConfirmPressed checks the field's text, locks
 * the buttons, subscribes to onEmailChanged and sends the address through AccountServices. The
 * answer arrives in OnEmailChanged, which gives up the subscription and then either stores the
 * address and raises an alert whose callback closes the form, or closes it at once. The handle in
 * onChanged_ stands for the one subscription held at a time, and disabling the form drops it.
 */
#include "hub/accounts/UserUpdateEmailInterface.h"

#include "backend/UserAPI.h"
#include "foundation/alerts/AlertPanel.h"
#include "foundation/alerts/UserAlert.h"
#include "hub/HubServices.h"
#include "hub/accounts/AccountServices.h"
#include "hub/accounts/HubForms.h"
#include "hub/accounts/LoginInterface.h"
#include "hub/accounts/UserLoginInterface.h"

using Common::Core::AppUI::Universal::UserAlert;
using Common::Mother::AccountServices;
using Common::Mother::HubServices;

void UserUpdateEmailInterface::SetStatus(const std::string& text) {
  if (statusLabel) statusLabel->text = text;
}

void UserUpdateEmailInterface::SetButtons(bool interactable) {
  if (confirmBtn) confirmBtn->interactable = interactable;
  if (cancelBtn) cancelBtn->interactable = interactable;
}

void UserUpdateEmailInterface::OnEnable() {
  if (currentEmailLabel) currentEmailLabel->text = HubServices::LoginName();
  SetStatus("");
  if (updatedEmailField) updatedEmailField->SetTextWithoutNotify("");
  // Neither answer unlocks the buttons, as both lead to closing the form, so each opening has to
  // do it.
  SetButtons(true);
  bindings_.Bind(confirmBtn, [this] { ConfirmPressed(); });
  bindings_.Bind(cancelBtn, [this] { CloseAndRefreshUser(); });
}

void UserUpdateEmailInterface::OnDisable() {
  bindings_.Clear();
  Common::Core::API::UserAPI::onEmailChanged.Remove(onChanged_);
  onChanged_ = {};
}

void UserUpdateEmailInterface::ConfirmPressed() {
  const std::string address = updatedEmailField ? updatedEmailField->text() : std::string();
  if (Common::Mother::Redesign::App::LoginInterface::IsEmailInvalid(address)) {
    SetStatus("Please enter a valid email address.");
    return;
  }
  if (address == HubServices::LoginName()) {
    SetStatus("Please enter a different email address.");
    return;
  }
  SetButtons(false);
  // Dropping an earlier handle first keeps one subscription; with two, a single answer would run
  // OnEmailChanged twice.
  Common::Core::API::UserAPI::onEmailChanged.Remove(onChanged_);
  onChanged_ = Common::Core::API::UserAPI::onEmailChanged.Add([this](bool success) { OnEmailChanged(success); });
  if (AccountServices::UpdateUserEmail) AccountServices::UpdateUserEmail(address);
  SetStatus("Communicating with Quendral...");
}

void UserUpdateEmailInterface::OnEmailChanged(bool success) {
  Common::Core::API::UserAPI::onEmailChanged.Remove(onChanged_);
  onChanged_ = {};
  SetStatus("");
  if (success) {
    const std::string address = updatedEmailField ? updatedEmailField->text() : std::string();
    if (AccountServices::StoreLoginUserName) AccountServices::StoreLoginUserName(address);
    Common::Mother::Rewrite::Login::UserLoginInterface::SetLastLoginUsername(address);
    // The alert's callback may run after this form is gone, so it holds a Ref and tests it instead
    // of capturing this.
    Engine::Ref<UserUpdateEmailInterface> self(this);
    UserAlert::Show(UserAlert::AlertType::EmailUpdated, [self] {
      if (self) self->CloseAndRefreshUser();
    });
    return;
  }
  UserAlert::Show(UserAlert::AlertType::EmailInUse);
  Close();
}

// Cancel and the success alert both leave through here, while a refusal calls Close directly and
// so requests no user details.
void UserUpdateEmailInterface::CloseAndRefreshUser() {
  if (!HubServices::Confirmed()) {
    if (auto* panel = Common::Core::AppUI::AlertPanel::Instance()) panel->WaitForEmailConfirmation();
  }
  HubServices::RequestUserDetails();
  Close();
}

void UserUpdateEmailInterface::Close() { Common::Mother::Rewrite::Login::HubForms::CloseAll(); }
