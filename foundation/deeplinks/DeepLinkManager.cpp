/*
 * Routes a link by the first known action text found in it. The launch link and later ones share
 * one handler, and a flag keeps the listener from being added twice. The photo action has two
 * routes, depending on whether the hub is the active scene.
 */
#include "foundation/deeplinks/DeepLinkManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Prefs.h"
#include "engine/platform/DeepLinks.h"
#include "foundation/AppHooks.h"
#include "foundation/loading/Loader.h"

namespace Core::DeepLinking {

namespace {

using Common::Core::App;
using Common::Core::AppHooks;
using Common::Core::Loading::New::Loader;

// The reset is registered once, on first use; after it has run, the next Register adds a listener
// again.
bool& Registered() {
  static bool registered = false;
  static const bool reset = Engine::Statics::Register([] { registered = false; });
  (void)reset;
  return registered;
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

}  // namespace

void DeepLinkManager::Register() {
  if (!Registered()) {
    Engine::DeepLinks::deepLinkActivated().Add([](const std::string& url) { OnDeepLinkReceived(url); });
    Registered() = true;
  }
  const std::string& launch = Engine::DeepLinks::absoluteURL();
  if (!launch.empty()) OnDeepLinkReceived(launch);
}

void DeepLinkManager::OnDeepLinkReceived(const std::string& url) {
  if (Contains(url, "web_redirect=signup")) {
    Loader::LoadMotherSceneWithCallback(App::Scenes::Mother, [] { AppHooks::Call(AppHooks::hub.OpenSignUpForm); });
    return;
  }
  if (Contains(url, "web_redirect=photo")) {
    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    // No active scene counts as outside the hub, and a name with "Mother" anywhere in it counts as
    // inside.
    if (!active || !Contains(active->name(), "Mother")) {
      // Set before the load is requested, so the key is already there when the hub looks for it.
      Engine::Prefs::SetInt(kPhotoRedirectKey, 1);
      Loader::LoadMotherScene(App::Scenes::Mother, false);
    } else {
      AppHooks::Call(AppHooks::hub.OpenProfilePhotoPicker);
    }
    return;
  }
  // Said, so a link that does nothing is not taken for one the app lost.
  Engine::Log::Info("DeepLinkManager: the link ", Engine::Log::Quote(url),
                    " asks for nothing this app does (only web_redirect=signup and web_redirect=photo act)");
}

}  // namespace Core::DeepLinking
