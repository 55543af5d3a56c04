// Morkesh Poker (Morkesh_ROOT): a bonus round's draw in instant mode, from Draw to the settled total of the first
// hand and every bonus hand (the round's largest set at this table, twelve hands), the count-up jammed at once:
// the game logic of the bonus hands' draw, evaluation and pay. Each round's deal forces a dealt three of a kind
// outside the timing, and the bonus round's screens are stepped through outside it too.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/poker/TableBench.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/morkesh/MorkeshScenes.h"
#include "poker/games/morkesh/Morkesh_DealingSystem.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::Card;
using Poker::GameStateType;
using D = Poker::Morkesh::Morkesh_DealingSystem;

void ForceKings() {
  using V = Card::Value;
  using S = Card::Suit;
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
      {{V::King, S::Spades}, {V::Three, S::Hearts}, {V::King, S::Diamonds}, {V::Nine, S::Clubs}, {V::King, S::Hearts}});
}

void BM_MorkeshBonusRoundDrawInstantGameLogic(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  TableBench::OfflineBackend backend;
  Common::Core::API::APIInterface::SetBackend(&backend);
  engine.LoadScene(Poker::Morkesh::kMorkeshRoot, Poker::Morkesh::BuildMorkeshRoot);
  engine.Step(6);
  Manager::DeactivateOfflineCredits();
  Manager::SetCash(10000000);
  D* dealer = D::Instance();
  // The largest set, so every round draws the same twelve hands.
  dealer->useTestHandValue = true;
  dealer->numTestHands = 12;
  const auto reachBonus = [&](D::morkeshState s) {
    return engine.StepUntil([&] { return dealer->getMorkeshState() == s; }, 2000);
  };
  ForceKings();
  engine.Click("Table/Bar/BetMax");
  Manager::SetGameSpeed(1, 0.0f);
  Engine::EventSystem::SetEnabled(false);
  auto* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance();
  reachBonus(D::showingHands);
  int settled = 0;
  for (auto _ : state) {
    screen->Draw();
    engine.StepUntil([&] { return dealer->getMorkeshState() != D::showingHands || Manager::GetState() == GameStateType::CollectWinnings; }, 100);
    screen->Jam();
    if (reachBonus(D::delayAfterDraw)) ++settled;
    state.PauseTiming();
    engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDeal; }, 2000);
    if (Manager::GetCash() < 10000) Manager::SetCash(10000000);
    ForceKings();
    screen->Deal();
    reachBonus(D::showingHands);
    state.ResumeTiming();
  }
  // Every round timed is a settled bonus round.
  state.counters["settled"] = benchmark::Counter(settled, benchmark::Counter::kAvgIterations);
  Engine::EventSystem::SetEnabled(true);
  Common::Core::API::APIInterface::SetBackend(nullptr);
}
BENCHMARK(BM_MorkeshBonusRoundDrawInstantGameLogic)->Unit(benchmark::kMillisecond);

}  // namespace
