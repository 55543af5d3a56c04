/*
 * Runs the logout prompt: its buttons act through the user API and the OrvixMother instance, and
 * its status line follows the connection. Whatever OnEnable binds or subscribes, OnDisable
 * releases.
 */
#include "hub/sales/OrvixMotherLogoutConfirmation.h"

#include "backend/Connection.h"
#include "backend/UserAPI.h"
#include "hub/sales/OrvixMother.h"

namespace Common::Orvix {

using Common::Core::API::Connection;

void OrvixMotherLogoutConfirmation::OnEnable() {
  bindings_.Bind(confirmBtn, [] { Common::Core::API::UserAPI::LogOut(); });
  bindings_.Bind(cancelBtn, [] {
    if (OrvixMother* mother = OrvixMother::Instance()) mother->LogoutCancelled();
  });
  network_ = Connection::onNetworkStateChange.Add([this](bool connected) { NetworkStateChange(connected); });
  // The event reports later changes only, so the present state is applied by hand; otherwise a
  // page opened offline would show no warning.
  NetworkStateChange(Connection::IsConnected());
}

void OrvixMotherLogoutConfirmation::OnDisable() {
  bindings_.Clear();
  Connection::onNetworkStateChange.Remove(network_);
}

void OrvixMotherLogoutConfirmation::NetworkStateChange(bool connected) { SetStatus(connected ? "" : kOfflineText); }

void OrvixMotherLogoutConfirmation::SetStatus(const std::string& message) {
  if (statusText) statusText->text = message;
}

}  // namespace Common::Orvix
