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
#include "engine/ui/EventSystem.h"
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
  engine.LoadScene(Games::Poker::MorvaneWheel::kMorvaneWheelRoot, Games::Poker::MorvaneWheel::BuildMorvaneWheelRoot);
  engine.Step(6);
  Manager::DeactivateOfflineCredits();
  Manager::SetCash(10000000);
  engine.Click("Table/Bar/BetMax");  // a hundred hands of 5 + 1
  Manager::SetGameSpeed(1, 0.0f);
  Engine::EventSystem::SetEnabled(false);
  auto* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance();
  Reach(engine, GameStateType::WaitingForDraw, 600);
  const int firstFrame = Engine::Time::frameCount();
  int wheelRounds = 0, rounds = 0;
  for (auto _ : state) {
    if (Manager::GetState() == GameStateType::WaitingForDeal) {
      if (Manager::GetCash() < 10000) Manager::SetCash(10000000);
      screen->Deal();
      Reach(engine, GameStateType::WaitingForDraw, 100);
    }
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
  state.counters["frames"] = benchmark::Counter(static_cast<double>(Engine::Time::frameCount() - firstFrame),
                                                benchmark::Counter::kAvgIterations);
  state.counters["wheel rounds"] = rounds > 0 ? static_cast<double>(wheelRounds) / rounds : 0;
  Engine::EventSystem::SetEnabled(true);
  Common::Core::API::APIInterface::SetBackend(nullptr);
}
BENCHMARK(BM_MorvaneWheelRoundInstantGameLogic)->Unit(benchmark::kMillisecond);

}  // namespace
