// The cost of one keno round's draw and winnings: a new shuffled bag, twenty balls, the catch of ten marks and
// the pay of that catch, through the keno game and the state manager of a minimal scene.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"

namespace {

constexpr std::array<int, 10> kMarks = {3, 7, 12, 25, 33, 41, 58, 62, 71, 80};

void BM_RoundDrawAndWinnings(benchmark::State& state) {
  Engine::Testing::Harness engine;
  engine.LoadScene("KenoBench", [](Engine::Scene& scene) {
    Engine::GameObject* rules = scene.CreateRoot("KenoGame");
    rules->AddComponent<Keno::KenoGameStateManager>();
    rules->AddComponent<Keno::KenoGame>();
  });
  Keno::KenoGame& game = *Keno::KenoGame::Instance();
  Keno::KenoGameStateManager& manager = *Keno::KenoGameStateManager::Instance();
  std::array<bool, 81> marked{};
  for (int n : kMarks) marked[static_cast<size_t>(n)] = true;
  for (auto _ : state) {
    game.FillDrawBag();
    game.StartDraw();
    int hits = 0;
    for (int n : game.CurrentChosen()->chosen) hits += marked[static_cast<size_t>(n)] ? 1 : 0;
    benchmark::DoNotOptimize(manager.CalculateWinnings(static_cast<int>(kMarks.size()), hits, 5));
  }
}
BENCHMARK(BM_RoundDrawAndWinnings);

}  // namespace
