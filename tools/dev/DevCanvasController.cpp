/*
 * Small scene behaviours that label a debug build, remove their own object or log when an object
 * is switched on and off.
 */
#include "tools/dev/DevCanvasController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/platform/Application.h"
#include "foundation/startup/AppConstants.h"

namespace Common::Testing {

void DevCanvasController::Awake() {
  if (!Engine::Application::isDebugBuild()) {
    Engine::Destroy(gameObject());
    // Destroy does not leave the method, so without this return the doomed object would still be
    // labelled and kept.
    return;
  }
  // Version 2.7.1 reads "v2.7.1b2712".
  if (Engine::Text* text = label.Get()) text->text = Engine::Str("v", Common::Core::AppConstants::Version, "b", kBuildNumber);
  Engine::DontDestroyOnLoad(gameObject());
}

void ReleaseBuildDestroy::Start() { Engine::Destroy(gameObject()); }

void EnableDebug::OnEnable() { Engine::Log::Info("Enabled ", gameObject()->name()); }

void EnableDebug::OnDisable() { Engine::Log::Info("On Disable"); }

}  // namespace Common::Testing
