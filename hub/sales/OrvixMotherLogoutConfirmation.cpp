#include "hub/sales/OrvixMotherLogoutConfirmation.h"

#include "backend/Connection.h"
#include "backend/UserAPI.h"
#include "hub/sales/OrvixMother.h"

namespace Common::Orvix {

using Common::Core::API::Connection;

void OrvixMotherLogoutConfirmation::OnEnable() {
  if (confirmBtn) confirm_ = confirmBtn->onClick.AddListener([] { Common::Core::API::UserAPI::LogOut(); });
  if (cancelBtn)
    cancel_ = cancelBtn->onClick.AddListener([] {
      if (OrvixMother* mother = OrvixMother::Instance()) mother->LogoutCancelled();
    });
  network_ = Connection::onNetworkStateChange.Add([this](bool connected) { NetworkStateChange(connected); });
  NetworkStateChange(Connection::IsConnected());
}

void OrvixMotherLogoutConfirmation::OnDisable() {
  if (confirmBtn) confirmBtn->onClick.RemoveListener(confirm_);
  if (cancelBtn) cancelBtn->onClick.RemoveListener(cancel_);
  Connection::onNetworkStateChange.Remove(network_);
}

void OrvixMotherLogoutConfirmation::NetworkStateChange(bool connected) { SetStatus(connected ? "" : kOfflineText); }

void OrvixMotherLogoutConfirmation::SetStatus(const std::string& message) {
  if (statusText) statusText->text = message;
}

}  // namespace Common::Orvix
