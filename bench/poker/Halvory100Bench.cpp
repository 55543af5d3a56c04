// Halvory 100 Play (Halvory100_ROOT): a whole hundred-hand round in instant mode with the multiplier coin on, from
// Deal to the collected win, the count-up jammed at once and the engine's pointer step left out: the game logic
// (reading the coming hand, the multiplier draw, a hundred hands dealt, drawn, evaluated and listed) and the frames
// it takes. The multiplier is forced to 1 each round, so no reveal animation holds the deal.
#include <benchmark/benchmark.h>

#include "bench/poker/TableBench.h"
#include "engine/core/Time.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/halvory100/Halvory100Scenes.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::GameStateType;

using TableBench::Reach;

void BM_Halvory100RoundInstantGameLogic(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  TableBench::OfflineBackend backend;
  Common::Core::API::APIInterface::SetBackend(&backend);
  engine.LoadScene(Games::Poker::MorvaneHalvory::kHalvory100Root, Games::Poker::MorvaneHalvory::BuildHalvory100Root);
  engine.Step(6);
  Manager::DeactivateOfflineCredits();
  Manager::SetCash(10000000);
  using P = Common::Core::PublicMessengerMessageType;
  Common::Core::PublicMessengerMessage<P::HalvoryPickMultiplier>::Broadcast(1);
  engine.Click("Table/Bar/BetMax");  // a hundred hands of five and the coin
  Manager::SetGameSpeed(1, 0.0f);
  Engine::EventSystem::SetEnabled(false);
  auto* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance();
  Reach(engine, GameStateType::WaitingForDraw, 600);
  const int firstFrame = Engine::Time::frameCount();
  for (auto _ : state) {
    if (Manager::GetState() == GameStateType::WaitingForDeal) {
      if (Manager::GetCash() < 10000) Manager::SetCash(10000000);
      Common::Core::PublicMessengerMessage<P::HalvoryPickMultiplier>::Broadcast(1);
      screen->Deal();
      Reach(engine, GameStateType::WaitingForDraw, 100);
    }
    screen->Draw();
    Reach(engine, GameStateType::CollectWinnings, 100);
    screen->Jam();
    Reach(engine, GameStateType::WaitingForDeal, 100);
    engine.Step();
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(Engine::Time::frameCount() - firstFrame),
                                                benchmark::Counter::kAvgIterations);
  Engine::EventSystem::SetEnabled(true);
  Common::Core::API::APIInterface::SetBackend(nullptr);
}
BENCHMARK(BM_Halvory100RoundInstantGameLogic)->Unit(benchmark::kMillisecond);

}  // namespace

