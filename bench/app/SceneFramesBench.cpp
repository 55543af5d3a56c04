// Every scene of the app's own registry opened by itself (as `quendral --scene NAME` opens it) and drawn offscreen
// at 1280x720 as the desktop window draws it: the window's paint wait, the kept front, a fresh texture cache.
//
// - BM_FirstFrames_Under50ms/<scene>: the frames from the load to the first frame that shows the whole scene and
//   30 after it; the time is the longest of those frames (goal: at or under 50 ms, three frames at 60 Hz), with
//   the first drawn frame's own ("first_drawn_ms") and the frames held while pictures were painted ("held").
// - BM_IdleFrame_Under1ms/<scene>: one frame of the scene at rest, two seconds after it opened, the frames stepped
//   back to back (unpaced).
// - BM_PacedIdleFrame_Under1ms/<scene>: the same frames paced as the window paces them, by the window's own
//   RealTimeFrames: real-time steps and the rest of each 60 Hz slot slept out (the display's vsync, which the
//   offscreen target has not), with the window's paint wait. The time is a frame's own work, the sleep left out,
//   over 120 frames; "median_ms" their median (goal: under 1 ms), "process_cpu_ms" every thread's time a frame.
//   A frame 16 ms after the last one reads its screen from memory: the machine's other work has had the caches
//   meanwhile (spinning instead of sleeping between frames costs the same), which the unpaced figure never sees.
//
// Named below are the scenes the goals were set on (the slowest first frames, the hub, the cabinet keno tables
// and Halvory Keno's wide bands); --benchmark_filter=Every runs them over every registered scene instead.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "bench/support/BenchMain.h"
#include "engine/core/RealTimeFrames.h"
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
  // Whether the scene can be drawn; if not, the benchmark is skipped with the reason.
  bool Ready(benchmark::State& state) {
    if (view.ready()) return true;
    state.SkipWithError("no offscreen renderer");
    return false;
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
    if (!open.Ready(state)) return;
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
  if (!open.Ready(state)) return;
  open.engine.Step(kRestFrames);
  for (auto _ : state) open.engine.Step();
  state.counters["kept_items"] = static_cast<double>(open.view.ui().lastFrame().kept);
  state.counters["items"] = static_cast<double>(open.view.ui().lastFrame().drawn);
}

double CpuMilliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

constexpr int kPacedFrames = 120;
constexpr int kPacedSettleFrames = 30;

void PacedIdleFrame(benchmark::State& state, const std::string& scene) {
  OpenScene open(scene);
  if (!open.Ready(state)) return;
  open.engine.Step(kRestFrames);
  Engine::RealTimeFrames frames(Engine::RealTimeFrames::kFrame);
  for (int i = 0; i < kPacedSettleFrames; ++i) {
    frames.Step();
    frames.Rest();
  }
  std::vector<double> times;
  times.reserve(kPacedFrames);
  const double processBefore = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    frames.Step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.SetIterationTime(seconds);
    times.push_back(seconds * 1000);
    frames.Rest();
  }
  state.counters["kept_items"] = static_cast<double>(open.view.ui().lastFrame().kept);
  std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
  state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
  // Every thread's time over the frames, the sleeps included: the work a frame sets off on other threads.
  state.counters["process_cpu_ms"] =
      times.empty() ? 0 : (CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore) / static_cast<double>(times.size());
  state.counters["items"] = static_cast<double>(open.view.ui().lastFrame().drawn);
}

constexpr std::array kFirstFrameScenes = {"Ardemon_ROOT", "Brondel100_ROOT", "Kaldry_ROOT", "Grevasse_ROOT", "Halvory100_ROOT",
                                          "Mother_Universal"};
constexpr std::array kIdleScenes = {"OstrelWubbletKeno_ROOT", "OstrelIsamireKeno_ROOT", "OstrelClassicKeno_ROOT", "HalvoryKeno_ROOT",
                                    "OstrelWubbletKeno_10H", "ChappowKeno_ROOT"};

void Register(const char* kind, const std::string& scene, void (*run)(benchmark::State&, const std::string&), int manualFrames) {
  auto* b = benchmark::RegisterBenchmark((std::string(kind) + "/" + scene).c_str(), [run, scene](benchmark::State& s) { run(s, scene); });
  b->Unit(benchmark::kMillisecond);
  if (manualFrames > 0) b->UseManualTime()->Iterations(manualFrames);
  else b->MinTime(0.2);
}

}  // namespace

int main(int argc, char** argv) {
  for (const char* scene : kFirstFrameScenes) Register("BM_FirstFrames_Under50ms", scene, FirstFrames, 1);
  for (const char* scene : kIdleScenes) Register("BM_IdleFrame_Under1ms", scene, IdleFrame, 0);
  for (const char* scene : kIdleScenes) Register("BM_PacedIdleFrame_Under1ms", scene, PacedIdleFrame, kPacedFrames);
  {
    // The names of every scene, from the app's own registry (registering them touches no scene).
    Engine::Testing::Harness registry;
    SceneRegistry::RegisterAll();
    for (const std::string& scene : Engine::SceneManager::RegisteredNames()) {
      Register("BM_FirstFrames_Under50ms_Every", scene, FirstFrames, 1);
      Register("BM_IdleFrame_Under1ms_Every", scene, IdleFrame, 0);
      Register("BM_PacedIdleFrame_Under1ms_Every", scene, PacedIdleFrame, kPacedFrames);
    }
  }
  return Bench::RunBenchmarks(argc, argv);
}
