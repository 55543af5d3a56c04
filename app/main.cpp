// quendral: the desktop app. Runs the frame loop on real time from the start-up scene (or --scene) until the
// window closes, a signal asks it to stop, or --frames have run.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "app/AppOptions.h"
#include "app/SceneRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace {
volatile std::sig_atomic_t stopSignal = 0;
void OnSignal(int) { stopSignal = 1; }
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
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  SceneRegistry::RegisterAll();
  const std::string first = options.scene.empty() ? SceneRegistry::kStartupScene : options.scene;
  if (!Engine::SceneManager::LoadScene(first)) {
    std::fprintf(stderr, "quendral: no scene named '%s'\n", first.c_str());
    return 2;
  }

  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::microseconds(16667);
  auto last = Clock::now();
  for (int frame = 0; !stopSignal && !Engine::Runtime::QuitRequested(); ++frame) {
    if (options.frames && frame >= *options.frames) break;
    const auto now = Clock::now();
    Engine::Runtime::Step(std::chrono::duration<double>(now - last).count());
    last = now;
    std::this_thread::sleep_until(now + kFrame);
  }
  Engine::Runtime::Shutdown();
  return 0;
}
