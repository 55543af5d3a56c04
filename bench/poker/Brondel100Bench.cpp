// Morvane with Brondel (Brondel100_ROOT): a whole hundred-hand round in turbo at the side bet of 6, from Deal to the
// collected win, the count-up jammed at once and the engine's pointer step left out: the game logic (a hundred
// hands dealt, drawn and evaluated on the side rows, the side reports, the list) and the frames it takes. The goal
// is under a millisecond a round.
#include <benchmark/benchmark.h>

#include "bench/poker/TableBench.h"
#include "engine/core/Time.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/brondel100/Brondel100Scenes.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::GameStateType;

using TableBench::Reach;

void BM_Brondel100RoundTurboGameLogic(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  TableBench::OfflineBackend backend;
  Common::Core::API::APIInterface::SetBackend(&backend);
  engine.LoadScene(Games::Poker::_MorvaneBrondel::kBrondel100Root, Games::Poker::_MorvaneBrondel::BuildBrondel100Root);
  engine.Step(6);
  Manager::DeactivateOfflineCredits();
  Manager::SetCash(10000000);
  engine.Click("Table/Bar/BetMax");  // a hundred hands of 5 + 1
  Manager::SetGameSpeed(1, 0.0f);
  Engine::EventSystem::SetEnabled(false);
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
    Reach(engine, GameStateType::WaitingForDeal, 400);
    engine.Step();
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(Engine::Time::frameCount() - firstFrame),
                                                benchmark::Counter::kAvgIterations);
  Engine::EventSystem::SetEnabled(true);
  Common::Core::API::APIInterface::SetBackend(nullptr);
}
BENCHMARK(BM_Brondel100RoundTurboGameLogic)->Unit(benchmark::kMillisecond);

}  // namespace
