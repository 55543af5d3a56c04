#include "hub/accounts/MotherLoggedInArea.h"

#include "backend/UserAPI.h"

namespace Common::Mother::Rewrite {

using Common::Core::API::UserAPI;

void MotherLoggedInArea::OnEnable() {
  onLogin_ = UserAPI::onLogin.Add([this] { UpdateUI(); });
  onLogout_ = UserAPI::onLogout.Add([this] { UpdateUI(); });
  UpdateUI();
}

void MotherLoggedInArea::OnDisable() {
  UserAPI::onLogin.Remove(onLogin_);
  UserAPI::onLogout.Remove(onLogout_);
}

}  // namespace Common::Mother::Rewrite
