// Eight-board keno at its busiest: every board at x5, so 192 flights with about 48 balls in the air at once.
// Timed: the game logic of one frame of that draw (the input step's raycast, the routines moving the balls, the
// landings), with the allocations a frame of the draw makes after start-up (allocs_per_frame, 0), and a frame of
// that screen drawn offscreen.
#include <benchmark/benchmark.h>

#include "bench/OffscreenRig.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/games/chappow/ChappowKenoRound.h"
#include "keno/games/chappow/ChappowKenoScene.h"
#include "tests/foundation/support/AllocationCounter.h"

namespace {

using namespace Keno::Chappow;

// A draw begun at bet max with every board at x5, stepped until the air is full.
void BeginBusyDraw(Engine::Testing::Harness& engine) {
  Keno::KenoBettingSystem::instance()->MaxBet();
  Keno::KenoGameStateManager::Instance()->SetState(Keno::GameState::Draw);
  for (auto& info : ChappowKenoVornic::Instance->boardInfos) info.SetMultiplier(5);
  ChappowKenoDrawAnimation& animation = *ChappowKenoDrawAnimation::GetInstance();
  // (The last draw's count stands until this one's first ball: its release count is at its total.)
  engine.StepUntil([&animation] { return animation.BallsReleased() >= 60 && animation.BallsReleased() < animation.TotalBalls(); }, 2000);
}

void OpenBusyDraw(Engine::Testing::Harness& engine) {
  engine.LoadScene(ChappowKenoScene::kName, ChappowKenoScene::Build);
  engine.Step(3);
  BeginBusyDraw(engine);
}

void WaitForPick(Engine::Testing::Harness& engine) {
  engine.StepUntil([] { return Keno::KenoGameStateManager::GetState() == Keno::GameState::Pick; }, 20000);
}

void BM_EightBoardDrawFrameAtX5(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  OpenBusyDraw(engine);
  // Start-up: the first draws at a table bring what the engine keeps from frame to frame to its size (the
  // audio log's thousand entries, the sound pool's sources, the flight slots).
  for (int draw = 0; draw < 6; ++draw) {
    engine.StepUntil([] { return Keno::KenoGameStateManager::GetState() != Keno::GameState::Draw; }, 20000);
    WaitForPick(engine);
    BeginBusyDraw(engine);
  }
  ChappowKenoDrawAnimation& animation = *ChappowKenoDrawAnimation::GetInstance();
  size_t allocations = 0;
  int frames = 0;
  for (auto _ : state) {
    // A new draw on the same table when every ball of this one has landed, outside the timed frames: the frame
    // after the last landing ends the round (the win cycle and the rollup start), which is no frame of the draw.
    if (Keno::KenoGameStateManager::GetState() != Keno::GameState::Draw || animation.ballDrawCount >= animation.TotalBalls()) {
      state.PauseTiming();
      WaitForPick(engine);
      BeginBusyDraw(engine);
      state.ResumeTiming();
    }
    const size_t before = AllocationCounter::Count();
    engine.Step();
    allocations += AllocationCounter::Count() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(std::max(1, frames)));
  state.counters["balls_in_air"] = benchmark::Counter(static_cast<double>(animation.BallsReleased() - animation.ballDrawCount));
}
BENCHMARK(BM_EightBoardDrawFrameAtX5)->Unit(benchmark::kMicrosecond);

// The same table between rounds: what a frame of the scene costs without a ball in the air.
void BM_EightBoardIdleFrame(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  engine.LoadScene(ChappowKenoScene::kName, ChappowKenoScene::Build);
  engine.Step(3);
  size_t allocations = 0;
  int frames = 0;
  for (auto _ : state) {
    const size_t before = AllocationCounter::Count();
    engine.Step();
    allocations += AllocationCounter::Count() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(std::max(1, frames)));
}
BENCHMARK(BM_EightBoardIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawEightBoardTableOffscreen(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  OffscreenRig rig(state);
  if (!rig.ui) return;
  rig.ui->SetKeepFront(true);
  OpenBusyDraw(engine);
  rig.ui->Draw();
  // Each timed draw shows the next frame of the flights (the step itself is untimed): the renderer may keep what
  // did not change since the last frame, so drawing one still frame over and over would flatter it.
  for (auto _ : state) {
    state.PauseTiming();
    if (Keno::KenoGameStateManager::GetState() != Keno::GameState::Draw) BeginBusyDraw(engine);
    engine.Step();
    state.ResumeTiming();
    rig.ui->Draw();
  }
}
BENCHMARK(BM_DrawEightBoardTableOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
