/*
 * Picks the store identifier from the app type current at the call, and builds the store link from
 * the identifier the platform reports, so the two come from separate sources.
 */
#include "foundation/startup/AppConstants.h"

#include "engine/platform/Application.h"
#include "foundation/startup/App.h"

namespace Common::Core {

std::string AppConstants::BundleIdentifier() {
  switch (App::CurrentAppType) {
    case App::AppType::Quendral:
      return kQuendralBundleIdentifier;
    case App::AppType::Varnello:
      return kVarnelloBundleIdentifier;
    default:
      return {};
  }
}

std::string AppConstants::AppStoreUrl() { return "market://details?id=" + Engine::Application::identifier(); }

}  // namespace Common::Core
