// One frame of Delvoni High's table rendered offscreen while the stack draws: two aces held, the thirteen bonus
// hands of three aces stacked, the view scrolled up the stack and the draw paused on a bonus hand (every hand's
// faces laid, the column masked). Set up outside the timed part.
#include <benchmark/benchmark.h>

#include "bench/OffscreenRig.h"
#include "bench/poker/OffscreenTable.h"
#include "bench/poker/TableBench.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/delvonihigh/DelvoniHighCardScroll.h"
#include "poker/games/delvonihigh/DelvoniHighDealer.h"
#include "poker/games/delvonihigh/DelvoniHighScenes.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::Card;
using Poker::DelvoniHigh::DelvoniHighDealer;

void BM_DelvoniHighStackDrawFrameOffscreen(benchmark::State& state) {
  TableBench::OffscreenTable table(state);
  if (!table.ready()) return;
  Engine::Testing::Harness& engine = table.engine;
  engine.LoadScene(Poker::DelvoniHigh::kDelvoniHighRoot, Poker::DelvoniHigh::BuildDelvoniHighRoot);
  engine.Step(8);
  Manager::DeactivateOfflineCredits();
  Manager::SetCash(1000000);
  using V = Card::Value;
  using S = Card::Suit;
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
      {Card(V::Ace, S::Spades), Card(V::Ace, S::Hearts), Card(V::Ace, S::Clubs), Card(V::Four, S::Diamonds), Card(V::King, S::Clubs)});
  engine.Click("Table/Bar/BetMax");
  engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000);
  for (int slot = 0; slot < 3; ++slot) engine.Click("Table/Column/Stack/Hands/Hand0/Card" + std::to_string(slot));
  DelvoniHighDealer& dealer = *DelvoniHighDealer::Instance();
  engine.StepUntil([&] { return !dealer.StackingHands && engine.IsInteractable("Table/Bar/Draw"); }, 5000);
  engine.Click("Table/Bar/Draw");
  // Up the stack, mid-draw: the draw is held there so every frame shows the same full column.
  engine.StepUntil([&] { return dealer.NextHand >= 12; }, 40000);
  dealer.BonusDrawPause = true;
  engine.Step(40);
  for (auto _ : state) engine.Step();
  dealer.BonusDrawPause = false;
}
BENCHMARK(BM_DelvoniHighStackDrawFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
