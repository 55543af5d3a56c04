#pragma once
// VersionUpdateController: the installed-version check, run when it wakes. The build tag of this build is
// stored under "last_installed_version" whenever the stored one differs, a first installation included, so
// that the next update finds a tag to compare with; "App was updated" is logged only when an older tag was
// there.
#include <string_view>

#include "engine/core/Behaviour.h"

namespace Common::Core::AppUI {

class VersionUpdateController : public Engine::Behaviour {
 public:
  static constexpr std::string_view VERSION_INSTALLED_KEY = "last_installed_version";
  static constexpr std::string_view kBuildTag = "v2.7.1_b2712";

  static void CheckLastInstalledVersion();
  static void OnAppUpdated(std::string_view currentVersion);

 protected:
  void Awake() override { CheckLastInstalledVersion(); }
};

}  // namespace Common::Core::AppUI
