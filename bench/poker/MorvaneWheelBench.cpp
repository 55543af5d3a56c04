// The hundred-hand wheel game (MorvaneWheel_100H): a whole hundred-hand round at the top bet (five coins and the
// bonus coin) in instant mode, from Deal to the collected win, the count-up jammed at once and the engine's
// pointer step left out: a hundred hands dealt, drawn and evaluated, each drawn hand handed to the row
// multipliers, the win list, and at the collect the rows totalled into wheels (a round that wins wheels is
// released at once, standing in for the wheel phase). The goal is under a millisecond a round.
#include <benchmark/benchmark.h>

#include "bench/poker/TableBench.h"
#include "engine/core/Time.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/morvanewheel/MorvaneWheelBonusManager.h"
#include "poker/games/morvanewheel/MorvaneWheelScenes.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::GameStateType;

using TableBench::Reach;

void BM_MorvaneWheelRoundInstantGameLogic(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  TableBench::OfflineBackend backend;
  Common::Core::API::APIInterface::SetBackend(&backend);
  TableBench::LoadWithCredits(engine, Games::Poker::MorvaneWheel::kMorvaneWheelRoot,
                              Games::Poker::MorvaneWheel::BuildMorvaneWheelRoot);
  auto* screen = TableBench::TopBetInstantToFirstDraw(engine);  // a hundred hands of 5 + 1
  const int firstFrame = Engine::Time::frameCount();
  int wheelRounds = 0, rounds = 0;
  for (auto _ : state) {
    TableBench::DealWhenCollected(engine, screen);
    screen->Draw();
    engine.StepUntil([] { return Manager::GetState() == GameStateType::CollectWinnings ||
                                 Manager::GetState() == GameStateType::Custom; }, 100);
    if (Manager::GetState() == GameStateType::Custom) {
      ++wheelRounds;
      Poker::GameStateController::GetInstance()->Continue();
    }
    screen->Jam();
    Reach(engine, GameStateType::WaitingForDeal, 400);
    engine.Step();
    ++rounds;
  }
  state.counters["wheel rounds"] = rounds > 0 ? static_cast<double>(wheelRounds) / rounds : 0;
  TableBench::EndRounds(state, firstFrame);
}
BENCHMARK(BM_MorvaneWheelRoundInstantGameLogic)->Unit(benchmark::kMillisecond);

}  // namespace
