/*
 * Decides from the current user's dev flag, read afresh on each call, whether a developer tool may
 * open.
 */
#include "tools/dev/DeveloperAccess.h"

#include "backend/APIInterface.h"
#include "engine/core/Log.h"
#include "foundation/loading/AdditiveBase.h"

namespace Common::Testing {

bool DeveloperAccess::Allowed() { return Common::Core::API::APIInterface::GetUser().dev; }

bool DeveloperAccess::Check(std::string_view tool) {
  if (Allowed()) return true;
  Engine::Log::Warning(tool, ": developer accounts only");
  return false;
}

bool DeveloperAccess::Admit(Common::Core::AdditiveBase& popup, bool layoutPreview, std::string_view tool) {
  if (layoutPreview) {
    // A preview skips the account check, so its group is made non-interactable before it is let
    // through.
    if (Engine::CanvasGroup* group = popup.canvasGroup()) group->interactable = false;
    return true;
  }
  if (Check(tool)) return true;
  popup.Unload();
  return false;
}

}  // namespace Common::Testing
