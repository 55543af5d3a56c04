// The desktop app's start-up as its window draws it (1280x720, fixed 60 Hz steps, offscreen, a frame whose pictures
// are still being made held as the window holds it): from the
// start-up scene through the loading screen to the hub's first frames after loading, each frame the engine's step
// with the UI drawn. Besides the whole run it reports the longest drawn frame ("longest_ms") and which one it was
// ("longest_frame"): no frame a player watches may keep them waiting (50 ms is three frames at 60 Hz). The first
// frame, in which the start-up scene is built and nothing is drawn yet (the settings store starts deriving its key
// and a first run creates its files), is reported on its own ("first_frame_ms"); it too has the 50 ms goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/AppHost.h"
#include "app/SceneRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/platform/Screen.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/sdl/UIRenderer.h"
#include "engine/testing/Harness.h"

namespace {

constexpr int kFramesAfterLoading = 30;

void BM_StartupToHub(benchmark::State& state) {
  double longest = 0, first = 0;
  int longestFrame = 0;
  int frames = 0;
  for (auto _ : state) {
    Engine::Testing::Harness engine;
    Engine::ScopedDataFolder folder;
    Engine::OffscreenRenderer view;
    if (!view.ready()) {
      state.SkipWithError("no offscreen renderer");
      return;
    }
    Engine::Screen::SetTurnsWithOrientation(false);
    view.ui().SetPaintWait(Engine::UIRenderer::kPaintWaitMilliseconds);   // as the window draws
    view.DrawEachFrame();
    SceneRegistry::RegisterAll();
    Engine::SceneManager::LoadScene(SceneRegistry::kStartupScene);
    int afterLoading = 0;
    for (int frame = 0; frame < AppHost::kMaxLoadingFrames && afterLoading < kFramesAfterLoading; ++frame) {
      if (AppHost::Loaded()) ++afterLoading;
      const auto begin = std::chrono::steady_clock::now();
      engine.Step();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
      if (frame == 0) {
        first = std::max(first, ms);
      } else if (ms > longest) {
        longest = ms;
        longestFrame = frame;
      }
      ++frames;
    }
  }
  state.counters["longest_ms"] = longest;
  state.counters["longest_frame"] = longestFrame;
  state.counters["first_frame_ms"] = first;
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartupToHub)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
