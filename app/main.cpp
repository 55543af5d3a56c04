// quendral: the desktop app. Opens the start-up scene (or --scene) in a 1280x720 window (or --size) and runs it
// on real time until the window closes, a signal asks it to stop, or --frames have run.
// - --screenshot FILE renders --frames frames (5 by default) offscreen and writes the last one as a PNG; no
//   display is needed. Frames and clicks count from the first frame after loading, and not while a later load
//   is under way (--from-start: every frame from the first).
// - Without a display, --frames N runs that many frames headless; with neither, the app says so and exits with
//   status 1.
#include <csignal>
#include <cstdio>

#include "app/AppHost.h"
#include "app/AppOptions.h"
#include "app/InGameFrameWiring.h"
#include "app/SceneRegistry.h"
#include "backend/BackendConfig.h"
#include "community/ads/AdsConfig.h"
#include "community/chat/ChatConfig.h"
#include "tools/support/SupportConfig.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/platform/ImagePicker.h"
#include "engine/platform/DeepLinks.h"
#include "engine/platform/Device.h"
#include "engine/platform/UrlOpener.h"
#include "foundation/AppHooks.h"
#include "foundation/catalogue/GameConfig.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/AppStartup.h"
#include "shell/GameUIScene.h"
#include "shell/InGameUIScene.h"

namespace {
volatile std::sig_atomic_t stopSignal = 0;
void OnSignal(int) { stopSignal = 1; }
bool Stopped() { return stopSignal != 0; }

int Run(const AppOptions& options) {
  if (!options.screenshot.empty()) return AppHost::RunScreenshot(options, Stopped);
  std::string why;
  if (const std::optional<int> code = AppHost::RunWindow(options, Stopped, why)) return *code;
  if (options.frames) {
    std::fprintf(stderr, "quendral: no display (%s); running %d frames headless\n", why.c_str(), *options.frames);
    return AppHost::RunHeadless(*options.frames, Stopped, options.steps, options.fromStart);
  }
  std::fprintf(stderr,
               "quendral: no display (%s).\n"
               "  Use --screenshot FILE to render offscreen, or --frames N to run headless.\n",
               why.c_str());
  return 1;
}
}  // namespace

int main(int argc, char** argv) {
  const AppOptions options = AppOptions::Parse(argc, argv);
  if (options.help) {
    std::fputs(AppOptions::Usage(), stdout);
    return 0;
  }
  if (!options.errors.empty()) {
    for (const auto& e : options.errors) std::fprintf(stderr, "quendral: %s\n", e.c_str());
    std::fputs(AppOptions::Usage(), stderr);
    return 2;
  }
  if (const std::vector<std::string> problems = options.Check(); !problems.empty()) {
    for (const auto& p : problems) std::fprintf(stderr, "quendral: %s\n", p.c_str());
    return 2;
  }
  options.SeedRandom();
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  if (!options.dataDir.empty()) Engine::Paths::SetDataFolder(options.dataDir);
  Common::Core::API::BackendConfig::Load(options.backendUrl);
  Common::Core::Advertising::AdsConfig::Load();
  Common::Support::SupportConfig::Load();
  Common::Mother::Universal::Game::Chat::ChatConfig::Load();
  if (!options.link.empty()) Engine::DeepLinks::SetLaunchAddress(options.link);
  if (!options.gallery.empty()) Engine::ImagePicker::SetChosenFile(std::filesystem::path(options.gallery));
  // The phone form follows the device: the desktop runs as one when asked, and always for the phone frame's scene.
  if (options.phone || SceneRegistry::OpensAsPhone(options.scene)) Engine::Device::SetDeviceType(Engine::Device::kHandheld);
  // Only the desktop app hands addresses to the system's browser; tests record them.
  Engine::UrlOpener::SetSystemOpenEnabled(true);
  SceneRegistry::RegisterAll();
  const std::string first = options.scene.empty() ? SceneRegistry::kStartupScene : options.scene;
  if (!Engine::SceneManager::IsRegistered(first)) {
    const std::string error = AppOptions::UnknownScene(first, Engine::SceneManager::RegisteredNames());
    std::fprintf(stderr, "quendral: %s\n", error.c_str());
    return 2;
  }
  Engine::SceneManager::LoadScene(SceneRegistry::SceneToOpen(first));
  const int code = Run(options);
  if (options.listClicks) AppHost::PrintClickables();
  // Quitting saves the settings; the world's tear-down (OnDisable, OnDestroy) may still store some, so they are
  // saved once more after it, and the app waits for the file worker to commit them. HTTP work still in flight is
  // abandoned after that.
  Engine::Application::NotifyQuit();
  Engine::Runtime::Shutdown();
  Engine::Prefs::Save();
  Engine::Prefs::Flush();
  Engine::Http::Shutdown();
  return code;
}
