#include "hub/accounts/MotherContentManager.h"

#include "backend/APIInterface.h"
#include "backend/UserAPI.h"

namespace Common::Mother {

using Common::Core::API::APIInterface;
using Common::Core::API::UserAPI;

void MotherContentManager::OnEnable() {
  onLogin_ = UserAPI::onLogin.Add([this] { LoginChanged(); });
  onLogout_ = UserAPI::onLogout.Add([this] { LoginChanged(); });
  SetInterface();
}

void MotherContentManager::OnDisable() {
  UserAPI::onLogin.Remove(onLogin_);
  UserAPI::onLogout.Remove(onLogout_);
}

void MotherContentManager::SetInterface() {
  const bool anon = APIInterface::GetUser().IsAnon();
  if (loggedInContent) loggedInContent->SetActive(!anon);
  if (anonContent) anonContent->SetActive(anon);
}

}  // namespace Common::Mother
