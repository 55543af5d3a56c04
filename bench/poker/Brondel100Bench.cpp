// Morvane with Brondel (Brondel100_ROOT): a whole hundred-hand round in turbo at the side bet of 6, from Deal to the
// collected win, the count-up jammed at once and the engine's pointer step left out: the game logic (a hundred
// hands dealt, drawn and evaluated on the side rows, the side reports, the list) and the frames it takes. The goal
// is under a millisecond a round.
#include <benchmark/benchmark.h>

#include "bench/poker/TableBench.h"
#include "engine/core/Time.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/brondel100/Brondel100Scenes.h"

namespace {

using Poker::GameStateType;

using TableBench::Reach;

void BM_Brondel100RoundTurboGameLogic(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  TableBench::OfflineBackend backend;
  Common::Core::API::APIInterface::SetBackend(&backend);
  TableBench::LoadWithCredits(engine, Games::Poker::_MorvaneBrondel::kBrondel100Root,
                              Games::Poker::_MorvaneBrondel::BuildBrondel100Root);
  auto* screen = TableBench::TopBetInstantToFirstDraw(engine);  // a hundred hands of 5 + 1
  const int firstFrame = Engine::Time::frameCount();
  for (auto _ : state) {
    TableBench::DealWhenCollected(engine, screen);
    screen->Draw();
    Reach(engine, GameStateType::CollectWinnings, 100);
    screen->Jam();
    Reach(engine, GameStateType::WaitingForDeal, 400);
    engine.Step();
  }
  TableBench::EndRounds(state, firstFrame);
}
BENCHMARK(BM_Brondel100RoundTurboGameLogic)->Unit(benchmark::kMillisecond);

}  // namespace
