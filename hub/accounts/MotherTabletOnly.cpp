/*
 * Switches its own object off at start when the app reports a widescreen display, and otherwise
 * leaves it alone.
 */
#include "hub/accounts/MotherTabletOnly.h"

#include "engine/core/GameObject.h"
#include "foundation/startup/App.h"

namespace Common::Mother {

void MotherTabletOnly::Start() {
  if (Common::Core::App::IsWidescreen()) gameObject()->SetActive(false);
}

}  // namespace Common::Mother
