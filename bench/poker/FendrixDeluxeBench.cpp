// The deluxe wheel game's biggest bonus round (100 hands from four to a royal): the game logic from Draw to the
// paying category at no time per card (every hand drawn and evaluated, the tally, the payout), and one frame of
// the drawn round rendered offscreen. Each round is set up outside the timed part.
#include <benchmark/benchmark.h>

#include "bench/OffscreenRig.h"
#include "bench/poker/OffscreenTable.h"
#include "bench/poker/TableBench.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UISystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusGame.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeScenes.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::FendrixDeluxe::FendrixDeluxeBonusGame;

FendrixDeluxeBonusGame& OpenTable(Engine::Testing::Harness& engine) {
  engine.LoadScene(Poker::FendrixDeluxe::kFendrixDeluxeRoot, Poker::FendrixDeluxe::BuildFendrixDeluxeRoot);
  engine.Step(6);
  Manager::DeactivateOfflineCredits();
  Manager::SetCash(10000000);
  Manager::SetGameSpeed(1, 0.0f);
  FendrixDeluxeBonusGame& game = *FendrixDeluxeBonusGame::Instance();
  game.gameObject()->SetActive(true);
  return game;
}

void BM_FendrixDeluxeHundredHandBonusRoundGameLogic(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  TableBench::OfflineBackend backend;
  Common::Core::API::APIInterface::SetBackend(&backend);
  FendrixDeluxeBonusGame& game = OpenTable(engine);
  for (auto _ : state) {
    state.PauseTiming();
    game.CancelInvoke();
    game.SetupBonusGame(0);
    state.ResumeTiming();
    game.OnDrawPressed();  // at no time per card the routine runs through to the payout at once
    benchmark::DoNotOptimize(game.bonusWinnings);
    if (game.bonusState != FendrixDeluxeBonusGame::State::RollingUp) state.SkipWithError("the round did not finish at once");
  }
  game.CancelInvoke();
  Common::Core::API::APIInterface::SetBackend(nullptr);
}
BENCHMARK(BM_FendrixDeluxeHundredHandBonusRoundGameLogic)->Unit(benchmark::kMillisecond);

void BM_FendrixDeluxeHundredHandBonusRoundFrameOffscreen(benchmark::State& state) {
  TableBench::OffscreenTable table(state);
  if (!table.ready()) return;
  Engine::Testing::Harness& engine = table.engine;
  FendrixDeluxeBonusGame& game = OpenTable(engine);
  game.SetupBonusGame(0);
  game.OnDrawPressed();
  engine.Step(2);
  for (auto _ : state) engine.Step();
  game.CancelInvoke();
}
BENCHMARK(BM_FendrixDeluxeHundredHandBonusRoundFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
