#include "hub/accounts/MotherUserAccessDependentObject.h"

#include <algorithm>
#include "backend/APIInterface.h"
#include "backend/UserAPI.h"

namespace Common::Mother {

using Common::Core::API::APIInterface;
using Common::Core::API::UserAPI;

void MotherUserAccessDependentObject::OnEnable() {
  onLogin_ = UserAPI::onLogin.Add([this] { OnLoginStateChanged(); });
  onLogout_ = UserAPI::onLogout.Add([this] { OnLoginStateChanged(); });
  OnLoginStateChanged();
}

void MotherUserAccessDependentObject::OnDisable() {
  UserAPI::onLogin.Remove(onLogin_);
  UserAPI::onLogout.Remove(onLogout_);
}

void MotherUserAccessDependentObject::OnLoginStateChanged() {
  const AccessLevel state = APIInterface::GetUser().IsAnon() ? AccessLevel::Anonymous : AccessLevel::Registered;
  for (const AccessDependentObject& entry : accessDependentObjects) {
    const bool shown = std::find(entry.accessLevels.begin(), entry.accessLevels.end(), state) != entry.accessLevels.end();
    if (entry.gameObj) entry.gameObj->SetActive(shown);
  }
}

}  // namespace Common::Mother
