/*
 * Compares the account state with each entry's list and switches that entry's object on or off
 * accordingly.
 */
#include "hub/accounts/MotherUserAccessDependentObject.h"

#include <algorithm>
#include "backend/APIInterface.h"

namespace Common::Mother {

using Common::Core::API::APIInterface;

void MotherUserAccessDependentObject::OnEnable() {
  loginWatch_.Start([this] { OnLoginStateChanged(); });
  // The login watch covers later changes; this call applies the state that already holds when the
  // component is enabled.
  OnLoginStateChanged();
}

void MotherUserAccessDependentObject::OnDisable() {
  loginWatch_.Stop();
}

void MotherUserAccessDependentObject::OnLoginStateChanged() {
  const AccessLevel state = APIInterface::GetUser().IsAnon() ? AccessLevel::Anonymous : AccessLevel::Registered;
  for (const AccessDependentObject& entry : accessDependentObjects) {
    const bool shown = std::find(entry.accessLevels.begin(), entry.accessLevels.end(), state) != entry.accessLevels.end();
    if (entry.gameObj) entry.gameObj->SetActive(shown);
  }
}

}  // namespace Common::Mother
