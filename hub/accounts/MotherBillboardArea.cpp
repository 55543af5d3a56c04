/*
 * Swaps two optional scene objects on the login flag; the base class decides when, on enabling and
 * at login changes.
 */
#include "hub/accounts/MotherBillboardArea.h"

#include "backend/APIInterface.h"

namespace Common::Mother::Rewrite {

void MotherBillboardArea::UpdateUI() {
  const bool loggedIn = Common::Core::API::APIInterface::IsUserLoggedIn();
  if (playForFreeObj) playForFreeObj->SetActive(!loggedIn);
  if (heroesObj) heroesObj->SetActive(loggedIn);
}

}  // namespace Common::Mother::Rewrite
