/*
 * Adds a back button to the base root's tab handling and replaces its reaction to sign-in and
 * sign-out.
 */
#include "hub/rewrite/MobileMother.h"

#include "backend/APIInterface.h"
#include "hub/HubServices.h"

namespace Common::Mother::Rewrite {

using Common::Core::API::APIInterface;

void MobileMother::OnStart() {
  _wasLoggedIn = APIInterface::IsUserLoggedIn();
  Mother::OnStart();
}

void MobileMother::AddButtonListeners() {
  Mother::AddButtonListeners();
  if (backBtn) backBtn->onClick.AddListener([this] { ChangeMenuTab(MenuTab::None); });
}

void MobileMother::ChangeMenuTab(MenuTab tab) {
  Mother::ChangeMenuTab(tab);
  if (backBtn) backBtn->gameObject()->SetActive(tab != MenuTab::None);
}

void MobileMother::LoginChange() {
  if (APIInterface::IsUserLoggedIn()) {
    // The store may call back after this root is gone, so the callback tests a Ref instead of
    // capturing this.
    Engine::Ref<MobileMother> self(this);
    HubServices::AfterCloudStore([self] {
      if (self) self->CloseLoginInterfaces();
    });
    if (!_wasLoggedIn) ChangeMenuTab(MenuTab::Games);
  } else {
    _wasLoggedIn = false;
    ChangeMenuTab(MenuTab::Games);
  }
}

}  // namespace Common::Mother::Rewrite
