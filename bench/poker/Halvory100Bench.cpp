// Halvory 100 Play (Halvory100_ROOT): a whole hundred-hand round in instant mode with the multiplier coin on, from
// Deal to the collected win, the count-up jammed at once and the engine's pointer step left out: the game logic
// (reading the coming hand, the multiplier draw, a hundred hands dealt, drawn, evaluated and listed) and the frames
// it takes. The multiplier is forced to 1 each round, so no reveal animation holds the deal.
#include <benchmark/benchmark.h>

#include "bench/poker/TableBench.h"
#include "engine/core/Time.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/halvory100/Halvory100Scenes.h"

namespace {

using Poker::GameStateType;

using TableBench::Reach;

void BM_Halvory100RoundInstantGameLogic(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  TableBench::OfflineBackend backend;
  Common::Core::API::APIInterface::SetBackend(&backend);
  TableBench::LoadWithCredits(engine, Games::Poker::MorvaneHalvory::kHalvory100Root,
                              Games::Poker::MorvaneHalvory::BuildHalvory100Root);
  using P = Common::Core::PublicMessengerMessageType;
  const auto noMultiplier = [] { Common::Core::PublicMessengerMessage<P::HalvoryPickMultiplier>::Broadcast(1); };
  noMultiplier();
  auto* screen = TableBench::TopBetInstantToFirstDraw(engine);  // a hundred hands of five and the coin
  const int firstFrame = Engine::Time::frameCount();
  for (auto _ : state) {
    TableBench::DealWhenCollected(engine, screen, noMultiplier);
    screen->Draw();
    Reach(engine, GameStateType::CollectWinnings, 100);
    screen->Jam();
    Reach(engine, GameStateType::WaitingForDeal, 100);
    engine.Step();
  }
  TableBench::EndRounds(state, firstFrame);
}
BENCHMARK(BM_Halvory100RoundInstantGameLogic)->Unit(benchmark::kMillisecond);

}  // namespace

