#pragma once
// AppConstants: the app's version, product name and store identity.
#include <string>

namespace Common::Core {

class AppConstants {
 public:
  // The bundle folder, the version check, the user details request and the version labels use it.
  static constexpr const char* Version = "2.7.1";
  static constexpr const char* AppName = "Quendral";

  static constexpr const char* kQuendralBundleIdentifier = "com.quendral.poker";
  static constexpr const char* kVarnelloBundleIdentifier = "com.quendral.varnello";

  // The store identifier of the running edition; empty for the sales edition.
  static std::string BundleIdentifier();
  // The app's page in the store: "market://details?id=" + the identifier the platform reports for the app.
  static std::string AppStoreUrl();
};

}  // namespace Common::Core
