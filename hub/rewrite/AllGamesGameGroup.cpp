/*
 * Keeps the group's title in step with the game count and the connection: a change in either leads
 * to UpdateTitle, which reads both afresh and ignores the flag the event carries.
 */
#include "hub/rewrite/AllGamesGameGroup.h"

#include "backend/Connection.h"

namespace Common::Mother::Rewrite {

using Common::Core::API::Connection;

std::string AllGamesGameGroup::TitleFor(int gameCount, bool connected) {
  // Tested before the connection, so an empty group has no title even when offline.
  if (gameCount == 0) return {};
  return connected ? kOnlineTitle : kOfflineTitle;
}

void AllGamesGameGroup::OnEnable() {
  onNetwork_ = Connection::onNetworkStateChange.Add([this](bool) { UpdateTitle(); });
  // Network changes raised while disabled were not heard, so the title is refreshed here.
  UpdateTitle();
}

void AllGamesGameGroup::OnDisable() { Connection::onNetworkStateChange.Remove(onNetwork_); }

void AllGamesGameGroup::UpdateTitle() {
  if (titleLabel) titleLabel->text = TitleFor(GameCount(), Connection::IsConnected());
}

}  // namespace Common::Mother::Rewrite
