/*
 * Any one of three tests is enough, and the training-mode hook is asked only when the other two
 * fail.
 */
#include "foundation/startup/GaffChecker.h"

#include "foundation/AppHooks.h"
#include "foundation/startup/App.h"
#include "foundation/startup/FullGameResponder.h"

namespace Common::Core {

bool GaffChecker::CanGaff() {
  return !Common::Init::FullGameResponder::IsFullGame() || App::IsOrvix() ||
         AppHooks::Call(AppHooks::shell.IsTrainingMode, false);
}

}  // namespace Common::Core
