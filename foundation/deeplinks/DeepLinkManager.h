#pragma once
// DeepLinkManager: acts on the app's deep links, the one that launched it and those that arrive while it runs.
// Only the "web_redirect=" actions inside a link count, first match wins:
//   "web_redirect=signup": the hub is loaded (without the flush scene) and its sign-up form opens there;
//   "web_redirect=photo": outside the hub, the plain stored key "web_redirect=photo" is set to 1 and the hub is
//     loaded (its photo picker reads and deletes the key); in the hub the photo picker opens, if there is one.
// Any other link does nothing, and the log says so.
#include <string>

namespace Core::DeepLinking {

class DeepLinkManager {
 public:
  static constexpr const char* kPhotoRedirectKey = "web_redirect=photo";

  // Listens to the platform's deep links and acts on the launch link at once. Called once by start-up; a second
  // call does not listen twice.
  static void Register();
  static void OnDeepLinkReceived(const std::string& url);
};

}  // namespace Core::DeepLinking
