// Morkesh Poker at ten hands: one offscreen frame of a settled bonus round of 34 hands, every bonus hand's five
// faces shown over the table with its banner and held marks, the meters and Deal / Draw above them. The round is
// dealt, laid out and drawn outside the timed frames.
#include <benchmark/benchmark.h>

#include "bench/OffscreenRig.h"
#include "bench/poker/TableBench.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/morkesh/MorkeshScenes.h"
#include "poker/games/morkesh/Morkesh_DealingSystem.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using D = Poker::Morkesh::Morkesh_DealingSystem;

void BM_DrawMorkeshTenHandBonusRoundOffscreen(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  OffscreenRig rig(state);
  if (!rig.ui) return;
  TableBench::OfflineBackend backend;
  Common::Core::API::APIInterface::SetBackend(&backend);
  engine.LoadScene("Morkesh_10H_JB", [](Engine::Scene& scene) { Poker::Morkesh::BuildMorkeshTable(scene, 10, Poker::GameType::Jacks); });
  engine.Step(6);
  Manager::DeactivateOfflineCredits();
  Manager::SetCash(100000);
  D* dealer = D::Instance();
  dealer->useTestHandValue = true;
  dealer->numTestHands = 34;
  using V = Poker::Card::Value;
  using S = Poker::Card::Suit;
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
      {{V::King, S::Spades}, {V::Three, S::Hearts}, {V::King, S::Diamonds}, {V::Nine, S::Clubs}, {V::King, S::Hearts}});
  engine.Click("Table/Bar/BetMax");
  const auto reach = [&](D::morkeshState s) { return engine.StepUntil([&] { return dealer->getMorkeshState() == s; }, 3000); };
  if (!reach(D::showingHands)) {
    state.SkipWithError("no bonus round");
    return;
  }
  engine.Click("Table/Bar/Draw");
  if (!reach(D::delayAfterDraw)) {
    state.SkipWithError("the bonus round did not settle");
    return;
  }
  state.counters["hands"] = dealer->BonusHandCount() + 1;
  rig.ui->Draw();  // paints the sprites once, outside the timed draws
  for (auto _ : state) rig.ui->Draw();
  Common::Core::API::APIInterface::SetBackend(nullptr);
}
BENCHMARK(BM_DrawMorkeshTenHandBonusRoundOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
