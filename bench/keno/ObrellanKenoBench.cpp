// Twenty-card keno at its busiest: a draw of 20 balls on 20 cards that all have a bet and ten marks (each ball
// counted on every card, coloured on the board, the selectors lit and every card's overview row refreshed),
// timed as game logic per draw with the allocations its balls make (allocs_per_draw, 0; the hit and miss sounds
// are the sound layer's and stay out of it: the headless sound log keeps a record of every sound), and a frame of
// that screen drawn offscreen.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/OffscreenRig.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "keno/core/KenoGame.h"
#include "keno/display/KenoAudio.h"
#include "keno/display/KenoDrawAnimation.h"
#include "keno/games/obrellan/ObrellanKenoScene.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"
#include "keno/games/yendrick/YendrickKenoCardValue.h"
#include "tests/foundation/support/AllocationCounter.h"

namespace {

using namespace Keno::Yendrick;

// The scene at bet max with ten marks on every card, and the twenty balls of one draw.
std::vector<int> OpenTable(Engine::Testing::Harness& engine) {
  engine.LoadScene(Keno::Obrellan::ObrellanKenoScene::kName, Keno::Obrellan::ObrellanKenoScene::Build);
  engine.Step(3);
  YendrickKenoBettingSystem::GetInstance()->MaxBet();
  YendrickKenoCardManager& cards = *YendrickKenoCardManager::Instance();
  for (int i = 0; i < cards.CardCount(); ++i) {
    YendrickKenoCard& card = *cards.CardAt(i);
    card.ClearPicks();
    for (int k = 0; k < 10; ++k) card.cardValues[static_cast<size_t>((i * 7 + k * 8) % 80)]->PickSilent();
    card.Picks = 10;
  }
  Keno::KenoGame& game = *Keno::KenoGame::Instance();
  game.FillDrawBag();
  game.StartDraw();
  return game.CurrentChosen()->chosen;
}

void BM_TwentyBallDrawOnTwentyCards(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  const std::vector<int> balls = OpenTable(engine);
  YendrickKenoCardManager& cards = *YendrickKenoCardManager::Instance();
  Engine::DestroyImmediate(Keno::KenoAudio::Instance());
  size_t allocations = 0;
  for (auto _ : state) {
    const size_t before = AllocationCounter::Count();
    for (int ball : balls) Keno::KenoDrawAnimation::OnChosenDrawn.Raise(ball);
    allocations += AllocationCounter::Count() - before;
    state.PauseTiming();
    cards.EraseAllDrawn();
    state.ResumeTiming();
  }
  state.counters["allocs_per_draw"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TwentyBallDrawOnTwentyCards)->Unit(benchmark::kMicrosecond);

void BM_DrawTwentyCardTableOffscreen(benchmark::State& state) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  OffscreenRig rig(state);
  if (!rig.ui) return;
  const std::vector<int> balls = OpenTable(engine);
  for (int ball : balls) Keno::KenoDrawAnimation::OnChosenDrawn.Raise(ball);
  engine.Step();
  rig.ui->Draw();  // paints the sprites once, outside the timed draws
  for (auto _ : state) rig.ui->Draw();
}
BENCHMARK(BM_DrawTwentyCardTableOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
