// The exact returns of the games whose feature changes the best hold, as their tests and the returns tool compute
// them: Pollandy's classification of the twenty million six-card hands by the game's evaluator (on all cores), its
// six-card values and the figures of one paytable from them, one dealt hand's 32 six-card holds (the returns tool's
// question every round), and Vornic Yorrel's holds for the multipliers of one paytable.
#include <benchmark/benchmark.h>

#include "poker/games/pollandy/PollandyReturns.h"
#include "poker/games/pollandy/PollandyScenes.h"
#include "poker/games/vornicyorrel/VornicYorrelReturns.h"
#include "tests/poker/trainer/TestCards.h"

namespace {

using namespace Poker;

constexpr GameFamily kFamily = GameFamily::F0SF0;

void BM_PollandyClassifySixCards(benchmark::State& state) {
  const auto rows = Pollandy::BonusRows(kFamily);
  for (auto _ : state) benchmark::DoNotOptimize(Pollandy::PollandySixCards(kFamily, rows));
}
BENCHMARK(BM_PollandyClassifySixCards)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PollandyFiguresOfOnePaytable(benchmark::State& state) {
  const Pollandy::PollandySixCards sixCards(kFamily, Pollandy::BonusRows(kFamily));
  Common::Stoplight::OptimalReturn returns;
  for (auto _ : state) {
    const auto figures = Pollandy::FiguresOf(sixCards, sixCards.Values(sixCards.rows()), returns);
    state.counters["good_play"] = figures.goodPlay;
    state.counters["lights_hold"] = figures.lightsHold;
  }
}
BENCHMARK(BM_PollandyFiguresOfOnePaytable)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PollandyHoldsOfADealtHand(benchmark::State& state) {
  const Pollandy::PollandySixCards sixCards(kFamily, Pollandy::BonusRows(kFamily));
  const auto values = sixCards.Values(sixCards.rows());
  const auto hands = TrainerTests::RandomHands(52, 256, 166);
  size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(values.Holds(hands[next++ % hands.size()]));
}
BENCHMARK(BM_PollandyHoldsOfADealtHand)->Unit(benchmark::kMicrosecond);

void BM_VornicYorrelHoldsOfOnePaytable(benchmark::State& state) {
  for (auto _ : state) {
    Common::Stoplight::OptimalReturn returns;
    const auto holds = VornicYorrel::VornicYorrelHolds(kFamily, returns);
    state.counters["good_play"] = VornicYorrel::VornicYorrelPercent(*holds);
    state.counters["rounds"] = holds->rounds();
  }
}
BENCHMARK(BM_VornicYorrelHoldsOfOnePaytable)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
