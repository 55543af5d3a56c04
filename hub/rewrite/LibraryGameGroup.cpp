/*
 * Ties the title refresh to enabling and disabling: OnDisable takes back both subscriptions made
 * in OnEnable, because their callbacks capture this object and must not outlive its enabled time.
 */
#include "hub/rewrite/LibraryGameGroup.h"

#include "backend/Connection.h"

namespace Common::Mother::Rewrite {

using Common::Core::API::Connection;

void LibraryGameGroup::OnEnable() {
  loginWatch_.Start([this] { UpdateTitle(); });
  onNetwork_ = Connection::onNetworkStateChange.Add([this](bool) { UpdateTitle(); });
  UpdateTitle();
}

void LibraryGameGroup::OnDisable() {
  loginWatch_.Stop();
  Connection::onNetworkStateChange.Remove(onNetwork_);
}

void LibraryGameGroup::UpdateTitle() {
  if (titleLabel) titleLabel->text = kTitle;
}

}  // namespace Common::Mother::Rewrite
