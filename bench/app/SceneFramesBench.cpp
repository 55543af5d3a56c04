// Every scene of the app's own registry opened by itself (as `quendral --scene NAME` opens it) and drawn offscreen
// at 1280x720 as the desktop window draws it: the window's paint wait, the kept front, a fresh texture cache.
//
// - BM_FirstFrames_Under50ms/<scene>: the frames from the load to the first frame that shows the whole scene and
//   30 after it; the time is the longest of those frames (goal: at or under 50 ms, three frames at 60 Hz), with
//   the first drawn frame's own ("first_drawn_ms") and the frames held while pictures were painted ("held").
// - BM_IdleFrame_Under1ms/<scene>: one frame of the scene at rest, two seconds after it opened (goal: under 1 ms).
//
// Named below are the scenes the goals were set on (the slowest first frames, the hub, the cabinet keno tables
// and Halvory Keno's wide bands); --benchmark_filter=Every runs both over every registered scene instead.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "app/SceneRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/platform/Screen.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/sdl/UIRenderer.h"
#include "engine/testing/Harness.h"

namespace {

constexpr int kFramesAfterShown = 30;
constexpr int kMaxFrames = 600;
constexpr int kRestFrames = 120;

// One scene opened by itself, drawn each frame as the window draws.
struct OpenScene {
  explicit OpenScene(const std::string& name) {
    if (!view.ready()) return;
    Engine::Screen::SetTurnsWithOrientation(false);
    view.ui().SetPaintWait(Engine::UIRenderer::kPaintWaitMilliseconds);
    view.DrawEachFrame();
    SceneRegistry::RegisterAll();
    Engine::SceneManager::LoadScene(name);
  }
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  Engine::OffscreenRenderer view;
};

void FirstFrames(benchmark::State& state, const std::string& scene) {
  double longest = 0, firstDrawn = 0;
  int held = 0, longestFrame = 0;
  for (auto _ : state) {
    OpenScene open(scene);
    if (!open.view.ready()) {
      state.SkipWithError("no offscreen renderer");
      return;
    }
    double worst = 0;
    int shownAt = -1, worstAt = 0;
    held = 0;
    for (int frame = 0; frame < kMaxFrames && (shownAt < 0 || frame - shownAt < kFramesAfterShown); ++frame) {
      const auto begin = std::chrono::steady_clock::now();
      open.engine.Step();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
      if (ms > worst) {
        worst = ms;
        worstAt = frame;
      }
      const auto& counts = open.view.ui().lastFrame();
      if (counts.held) ++held;
      else if (shownAt < 0 && counts.drawn > 0) {
        shownAt = frame;
        firstDrawn = ms;
      }
    }
    longest = worst;
    longestFrame = worstAt;
    state.SetIterationTime(worst / 1000);
  }
  state.counters["longest_ms"] = longest;
  state.counters["first_drawn_ms"] = firstDrawn;
  state.counters["held"] = held;
  state.counters["longest_frame"] = longestFrame;
}

void IdleFrame(benchmark::State& state, const std::string& scene) {
  OpenScene open(scene);
  if (!open.view.ready()) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  open.engine.Step(kRestFrames);
  for (auto _ : state) open.engine.Step();
  state.counters["kept_items"] = static_cast<double>(open.view.ui().lastFrame().kept);
  state.counters["items"] = static_cast<double>(open.view.ui().lastFrame().drawn);
}

constexpr std::array kFirstFrameScenes = {"Ardemon_ROOT", "Brondel100_ROOT", "Kaldry_ROOT", "Grevasse_ROOT", "Halvory100_ROOT",
                                          "Mother_Universal"};
constexpr std::array kIdleScenes = {"OstrelWubbletKeno_ROOT", "OstrelIsamireKeno_ROOT", "OstrelClassicKeno_ROOT", "HalvoryKeno_ROOT"};

void Register(const char* kind, const std::string& scene, void (*run)(benchmark::State&, const std::string&), bool manual) {
  auto* b = benchmark::RegisterBenchmark((std::string(kind) + "/" + scene).c_str(), [run, scene](benchmark::State& s) { run(s, scene); });
  b->Unit(benchmark::kMillisecond);
  if (manual) b->UseManualTime()->Iterations(1);
  else b->MinTime(0.2);
}

}  // namespace

int main(int argc, char** argv) {
  for (const char* scene : kFirstFrameScenes) Register("BM_FirstFrames_Under50ms", scene, FirstFrames, true);
  for (const char* scene : kIdleScenes) Register("BM_IdleFrame_Under1ms", scene, IdleFrame, false);
  {
    // The names of every scene, from the app's own registry (registering them touches no scene).
    Engine::Testing::Harness registry;
    SceneRegistry::RegisterAll();
    for (const std::string& scene : Engine::SceneManager::RegisteredNames()) {
      Register("BM_FirstFrames_Under50ms_Every", scene, FirstFrames, true);
      Register("BM_IdleFrame_Under1ms_Every", scene, IdleFrame, false);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
