// Hobrenn Up Poker at twenty-five hands: one offscreen frame after a draw at the top bet, with the rack lit and
// its balls in their pockets, every hand's coloured result and pay plate, and the win panel's lines. The round is
// dealt, held and drawn outside the timed frames.
#include <benchmark/benchmark.h>

#include "bench/OffscreenRig.h"
#include "bench/poker/TableBench.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/hobrenn/HobrennScenes.h"
#include "poker/games/hobrenn/HobrennWinIndicators.h"
#include "poker/games/table/PokerTable.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::GameStateType;

void BM_DrawHobrennTwentyFiveHandsAfterTheDrawOffscreen(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  OffscreenRig rig(state);
  if (!rig.ui) return;
  TableBench::OfflineBackend backend;
  Common::Core::API::APIInterface::SetBackend(&backend);
  engine.LoadScene("Hobrenn_25H", [](Engine::Scene& scene) {
    Poker::Table::TableDesign design = Poker::Hobrenn::HobrennTableDesign(Poker::GameType::Jacks);
    design.hands = 25;
    Poker::Table::BuildPokerTable(scene, design);
  });
  engine.Step(6);
  Manager::DeactivateOfflineCredits();
  Manager::SetCash(100000);
  using V = Poker::Card::Value;
  using S = Poker::Card::Suit;
  // Three sevens held: every hand makes at least three of a kind, and the rack lights its upper categories.
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
      {{V::Seven, S::Spades}, {V::Seven, S::Hearts}, {V::Seven, S::Diamonds}, {V::King, S::Clubs}, {V::Three, S::Diamonds}});
  const auto reach = [&](GameStateType s) { return engine.StepUntil([s] { return Manager::GetState() == s; }, 20000); };
  engine.Click("Table/Bar/BetMax");
  if (!reach(GameStateType::WaitingForDraw)) {
    state.SkipWithError("no deal");
    return;
  }
  for (int slot = 0; slot < 3; ++slot) engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot));
  engine.Click("Table/Bar/Draw");
  if (!reach(GameStateType::WaitingForDeal)) {
    state.SkipWithError("the draw did not settle");
    return;
  }
  const auto* panel = engine.Find("Table/WinPanel")->GetComponent<Poker::Hobrenn::HobrennWinIndicators>();
  state.counters["lines"] = static_cast<double>(panel->WinIndicators.size());
  rig.ui->Draw();  // paints the sprites once, outside the timed draws
  for (auto _ : state) rig.ui->Draw();
  Common::Core::API::APIInterface::SetBackend(nullptr);
}
BENCHMARK(BM_DrawHobrennTwentyFiveHandsAfterTheDrawOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
