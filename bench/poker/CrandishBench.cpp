// Crandish Poker's featured-hand choice: the exact expected value of each of the three dealt hands and the choice
// among them, all in the one frame the round waits for it (meant to stay under 1 ms), for a natural and a
// kicker-ladder family.
#include <benchmark/benchmark.h>

#include <array>

#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/crandish/CrandishBonusManager.h"
#include "tests/poker/trainer/TestCards.h"

namespace {

using Poker::Crandish::CrandishBonusManager;

void BM_FeaturedHandChoice(benchmark::State& state, Poker::GameFamily family) {
  Poker::PaytableValues::CreatePaytables();
  // Three hands from three packs: each hand is five different cards, the hands may share cards.
  const auto hands = TrainerTests::RandomHands(52, 3 * 256, 20261228);
  const auto codes = [&hands](size_t i) {
    const auto& h = hands[i % hands.size()];
    return std::array<int, 5>{h[0], h[1], h[2], h[3], h[4]};
  };
  benchmark::DoNotOptimize(CrandishBonusManager::GetEV(family, codes(0)));  // the family's tables
  size_t next = 0;
  for (auto _ : state) {
    const double e0 = CrandishBonusManager::GetEV(family, codes(next++));
    const double e1 = CrandishBonusManager::GetEV(family, codes(next++));
    const double e2 = CrandishBonusManager::GetEV(family, codes(next++));
    benchmark::DoNotOptimize(CrandishBonusManager::ChooseFeatured(e0, e1, e2));
  }
  state.SetLabel("three hands, one frame");
}
BENCHMARK_CAPTURE(BM_FeaturedHandChoice, JacksOrBetter, Poker::GameFamily::F0SF0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FeaturedHandChoice, TripleDoubleBonus, Poker::GameFamily::F7SF0)->Unit(benchmark::kMicrosecond);

}  // namespace
