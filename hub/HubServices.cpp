/*
 * Backs the hub's service slots with a reset that empties them and passes two account requests on
 * to the foundation's backend hooks.
 */
#include "hub/HubServices.h"

#include "engine/core/Statics.h"
#include "foundation/AppHooks.h"

namespace Common::Mother {

namespace {
const bool registered = Engine::Statics::Register([] {
  // Assigning {} empties a slot, which brings its fallback back.
  HubServices::VisitHooks([](std::string_view, auto& slot) { slot = {}; });
});
}  // namespace

bool HubServices::Confirmed() {
  return Common::Core::AppHooks::Call(Common::Core::AppHooks::backend.UserConfirmedEmail, true);
}

void HubServices::RequestUserDetails() { Common::Core::AppHooks::Call(Common::Core::AppHooks::backend.PostUserDetailsRequest); }

}  // namespace Common::Mother
