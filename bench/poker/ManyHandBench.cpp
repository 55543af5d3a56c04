// The hundred-hand table (Morvane_ROOT): a whole round in instant mode from Deal to the collected win, the
// count-up jammed at once (with and without the engine's pointer step), and one frame of the table while its draw
// runs, rendered offscreen (the frame loop, the draw step, a hundred hand views, the win list and the renderer).
// Rounds start outside the timed frames.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/OffscreenRig.h"
#include "bench/poker/OffscreenTable.h"
#include "bench/poker/TableBench.h"
#include "engine/core/Time.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/morvane/MorvaneScenes.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::GameStateType;

// The table, every hand at the top bet (Bet Max deals the first round, which is played out here).
void OpenTable(Engine::Testing::Harness& engine) {
  engine.LoadScene(Games::Poker::Morvane::kMorvaneRoot, Games::Poker::Morvane::BuildMorvaneRoot);
  engine.Step(6);
  Manager::DeactivateOfflineCredits();
  Manager::SetCash(10000000);
  engine.Click("Table/Bar/BetMax");
}

using TableBench::Reach;

// Whole rounds, Deal to the collected win. With pointerInput off the engine's pointer step (the raycast under the
// pointer, which also syncs every UI rect) is left out: what stays is the game logic and the rest of the frame.
// The rounds are driven by calls, not clicks, so they play the same either way.
void PlayInstantRounds(benchmark::State& state, bool pointerInput) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  TableBench::OfflineBackend backend;
  Common::Core::API::APIInterface::SetBackend(&backend);
  OpenTable(engine);
  Manager::SetGameSpeed(1, 0.0f);  // after the screen's start, which sets its own speed
  Engine::EventSystem::SetEnabled(pointerInput);
  auto* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance();
  Reach(engine, GameStateType::WaitingForDraw, 600);
  const int firstFrame = Engine::Time::frameCount();
  for (auto _ : state) {
    if (Manager::GetState() == GameStateType::WaitingForDeal) {
      if (Manager::GetCash() < 10000) Manager::SetCash(10000000);
      screen->Deal();
      Reach(engine, GameStateType::WaitingForDraw, 100);
    }
    screen->Draw();
    Reach(engine, GameStateType::CollectWinnings, 100);
    screen->Jam();
    Reach(engine, GameStateType::WaitingForDeal, 100);
    engine.Step();
  }
  state.counters["hands"] = benchmark::Counter(100.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(Engine::Time::frameCount() - firstFrame),
                                                benchmark::Counter::kAvgIterations);
  Engine::EventSystem::SetEnabled(true);
  Common::Core::API::APIInterface::SetBackend(nullptr);
}

void BM_HundredHandTableRoundInstant(benchmark::State& state) { PlayInstantRounds(state, true); }
BENCHMARK(BM_HundredHandTableRoundInstant)->Unit(benchmark::kMillisecond);

void BM_HundredHandTableRoundInstantGameLogic(benchmark::State& state) { PlayInstantRounds(state, false); }
BENCHMARK(BM_HundredHandTableRoundInstantGameLogic)->Unit(benchmark::kMillisecond);

// Plays on (Jam, Deal, Draw as each state asks) until a draw is under way.
void StartDraw(Engine::Testing::Harness& engine) {
  auto* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance();
  for (int frame = 0; frame < 20000 && Manager::GetState() != GameStateType::Drawing; ++frame) {
    switch (Manager::GetState()) {
      case GameStateType::WaitingForDeal:
        if (Manager::GetCash() < 10000) Manager::SetCash(10000000);
        screen->Deal();
        break;
      case GameStateType::WaitingForDraw:
        screen->Draw();
        break;
      case GameStateType::CollectWinnings:
        screen->Jam();
        break;
      default:
        break;
    }
    engine.Step();
  }
}

void BM_HundredHandTableFrameDuringADrawOffscreen(benchmark::State& state) {
  TableBench::OffscreenTable table(state);
  if (!table.ready()) return;
  Engine::Testing::Harness& engine = table.engine;
  OpenTable(engine);
  Manager::SetGameSpeed(0, 0.05f);  // a twentieth of a second per card: the draw lasts many frames
  TableBench::FramesDuringDraws(state, engine, [&engine] { StartDraw(engine); });
}
BENCHMARK(BM_HundredHandTableFrameDuringADrawOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
