#include "hub/panels/VersionUpdateController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"

namespace Common::Core::AppUI {

void VersionUpdateController::CheckLastInstalledVersion() {
  const std::string installed = Engine::Prefs::GetString(VERSION_INSTALLED_KEY);
  if (installed == kBuildTag) return;
  if (installed.empty()) {
    // A first installation: nothing was updated, but the tag must be there for the next update to be seen.
    Engine::Prefs::SetString(VERSION_INSTALLED_KEY, kBuildTag);
    Engine::Prefs::Save();
    return;
  }
  OnAppUpdated(kBuildTag);
}

void VersionUpdateController::OnAppUpdated(std::string_view currentVersion) {
  if (Engine::Application::isDebugBuild()) Engine::Log::Info("App was updated: ", currentVersion);
  Engine::Prefs::SetString(VERSION_INSTALLED_KEY, currentVersion);
  Engine::Prefs::Save();
}

}  // namespace Common::Core::AppUI
