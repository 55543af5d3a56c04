// One frame of the ten-hand table (Dravik Draw Poker) while its draw runs, headless: the frame loop, the dealing
// system's draw step, the ten hand views and the UI walk. The rounds are started outside the timed frames.
#include <benchmark/benchmark.h>

#include "bench/poker/TableBench.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/draw/DrawPokerScenes.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::GameStateType;

// Starts a round by mouse at the slowest speed and stops once its draw is under way.
void StartDraw(Engine::Testing::Harness& engine) {
  if (Manager::GetCash() < 1000) Manager::SetCash(100000);
  engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDeal; }, 2000);
  Poker::PlayScreenInterfaceBehaviour::GetInstance()->Jam();
  engine.Click("Table/Bar/BetMax");
  engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDraw; }, 600);
  engine.Click("Table/Bar/Draw");
}

void BM_TenHandTableFrameDuringADraw(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  engine.LoadScene(Poker::Draw::kDravikRoot, Poker::Draw::BuildDravikRoot);
  engine.Step(6);
  Manager::SetGameSpeed(0);  // 0.3 s per card: a draw lasts many frames
  TableBench::FramesDuringDraws(state, engine, [&engine] { StartDraw(engine); });
}
BENCHMARK(BM_TenHandTableFrameDuringADraw)->Unit(benchmark::kMicrosecond);

}  // namespace
