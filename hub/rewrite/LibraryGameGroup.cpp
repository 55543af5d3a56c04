#include "hub/rewrite/LibraryGameGroup.h"

#include "backend/Connection.h"
#include "backend/UserAPI.h"

namespace Common::Mother::Rewrite {

using Common::Core::API::Connection;
using Common::Core::API::UserAPI;

void LibraryGameGroup::OnEnable() {
  onLogin_ = UserAPI::onLogin.Add([this] { UpdateTitle(); });
  onLogout_ = UserAPI::onLogout.Add([this] { UpdateTitle(); });
  onNetwork_ = Connection::onNetworkStateChange.Add([this](bool) { UpdateTitle(); });
  UpdateTitle();
}

void LibraryGameGroup::OnDisable() {
  UserAPI::onLogin.Remove(onLogin_);
  UserAPI::onLogout.Remove(onLogout_);
  Connection::onNetworkStateChange.Remove(onNetwork_);
}

void LibraryGameGroup::UpdateTitle() {
  if (titleLabel) titleLabel->text = kTitle;
}

}  // namespace Common::Mother::Rewrite
