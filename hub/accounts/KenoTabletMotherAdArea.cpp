/*
 * Adds a network listener to the base class's enable and disable steps, with its own handle so
 * that it is removed separately.
 */
#include "hub/accounts/KenoTabletMotherAdArea.h"

#include "backend/Connection.h"

namespace Common::Mother::Rewrite {

using Common::Core::API::Connection;

void KenoTabletMotherAdArea::OnEnable() {
  TabletMotherAdArea::OnEnable();
  onNetworkAgain_ = Connection::onNetworkStateChange.Add([this](bool) { UpdateUI(); });
}

void KenoTabletMotherAdArea::OnDisable() {
  TabletMotherAdArea::OnDisable();
  Connection::onNetworkStateChange.Remove(onNetworkAgain_);
}

}  // namespace Common::Mother::Rewrite
