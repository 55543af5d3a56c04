/*
 * Chooses between the big-hit panel and the house advertisement by connection state alone; network
 * events and BigHitLoaded both end in UpdateUI, which decides afresh.
 */
#include "hub/accounts/TabletMotherAdArea.h"

#include "backend/Connection.h"

namespace Common::Mother::Rewrite {

using Common::Core::API::Connection;

bool TabletMotherAdArea::NetworkConnected() const { return Connection::IsConnected(); }

void TabletMotherAdArea::Start() {
  if (houseAdObject) houseAdObject->SetActive(true);
}

void TabletMotherAdArea::OnEnable() {
  MotherLoggedInArea::OnEnable();
  onNetwork_ = Connection::onNetworkStateChange.Add([this](bool connected) { OnNetworkStateChange(connected); });
}

void TabletMotherAdArea::OnDisable() {
  MotherLoggedInArea::OnDisable();
  Connection::onNetworkStateChange.Remove(onNetwork_);
}

void TabletMotherAdArea::UpdateUI() {
  const bool bigHit = CanShowBigHit();
  if (houseAdObject) houseAdObject->SetActive(!bigHit);
  // Hide takes the opposite sense of SetActive, so the same value goes to both: when connected,
  // false hides the advertisement and keeps the panel shown.
  if (bigHitInterface) bigHitInterface->Hide(!bigHit);
}

}  // namespace Common::Mother::Rewrite
