/*
 * Shows one of two content objects by whether the current user is anonymous. Enabling starts the
 * login watch and then sets both objects directly, so the state is right without waiting for a
 * login change.
 */
#include "hub/accounts/MotherContentManager.h"

#include "backend/APIInterface.h"

namespace Common::Mother {

using Common::Core::API::APIInterface;

void MotherContentManager::OnEnable() {
  loginWatch_.Start([this] { LoginChanged(); });
  SetInterface();
}

void MotherContentManager::OnDisable() {
  loginWatch_.Stop();
}

void MotherContentManager::SetInterface() {
  const bool anon = APIInterface::GetUser().IsAnon();
  if (loggedInContent) loggedInContent->SetActive(!anon);
  if (anonContent) anonContent->SetActive(anon);
}

}  // namespace Common::Mother
