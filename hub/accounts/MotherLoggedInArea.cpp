/*
 * Ties the subclass's UpdateUI to the login watch while enabled, with one direct call for the
 * current state.
 */
#include "hub/accounts/MotherLoggedInArea.h"

namespace Common::Mother::Rewrite {

void MotherLoggedInArea::OnEnable() {
  loginWatch_.Start([this] { UpdateUI(); });
  UpdateUI();
}

void MotherLoggedInArea::OnDisable() {
  loginWatch_.Stop();
}

}  // namespace Common::Mother::Rewrite
