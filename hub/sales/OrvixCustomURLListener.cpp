/*
 * Follows the app's focus event while enabled; each gain of focus makes one pass over the stored
 * address, and without one nothing is logged.
 */
#include "hub/sales/OrvixCustomURLListener.h"

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"

namespace Common::Orvix {

void OrvixCustomURLListener::OnEnable() {
  focus_ = Engine::Application::focusChanged().Add([this](bool focused) { OnApplicationFocus(focused); });
}

void OrvixCustomURLListener::OnDisable() { Engine::Application::focusChanged().Remove(focus_); }

void OrvixCustomURLListener::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus || !Engine::Prefs::HasKey(kUrlKey)) return;
  const std::string url = Engine::Prefs::GetString(kUrlKey);
  if (url.find("loadGame") != std::string::npos) {
    DetectGameAndLoad(url);
  } else {
    Engine::Log::Info("LOADGAME NOT FOUND: ", Engine::Log::Quote(url));
  }
  // Deleted on either branch, so the next gain of focus doesn't handle the same address again.
  Engine::Prefs::DeleteKey(kUrlKey);
}

}  // namespace Common::Orvix
