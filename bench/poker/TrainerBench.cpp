// The trainer's costs: the exact return of one paytable family over all dealt hands (what quendral-returns does
// for each family: category table, hold totals, suit classes, the best hold of every class), with the process's
// peak memory; and one 32-hold analysis of a dealt hand (what a Draw press in training play waits for), once for
// each classifier kind: the natural ladders, the joker and every deuces layout (the wild-card ones are meant to
// stay at 10 us or less, as the natural ones do).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "poker/core/paytables/PaytableValues.h"
#include "poker/trainer/engine/StoplightTables.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "tests/poker/trainer/TestCards.h"

namespace {

using Common::Stoplight::PaytableReturn;
using Common::Stoplight::StoplightTables;

// Each iteration works one family from nothing, as the first family of a run does (no classes kept).
void BM_FamilyReturn(benchmark::State& state, Poker::GameFamily family) {
  Poker::PaytableValues::CreatePaytables();
  for (auto _ : state) benchmark::DoNotOptimize(PaytableReturn::Of(family));
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
  state.SetLabel("one family, one core");
}
BENCHMARK_CAPTURE(BM_FamilyReturn, JacksOrBetter, Poker::GameFamily::F0SF0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FamilyReturn, JokerPoker, Poker::GameFamily::F8SF0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FamilyReturn, ColourDoubleDoubleBonus, Poker::GameFamily::F204SF2)->Unit(benchmark::kMillisecond);

void BM_HoldAnalysis(benchmark::State& state, Poker::GameFamily family) {
  const auto& row = *StoplightTables::Find(family);
  auto table = StoplightTables::Make(row);
  // Dealt hands drawn once from a fixed seed, so every run times the same work.
  const auto hands = TrainerTests::RandomHands(static_cast<int>(table->deck().size()), 1024, 20240601);
  table->holdArray(hands[0][0], hands[0][1], hands[0][2], hands[0][3], hands[0][4]);  // the classifier's tables
  size_t next = 0;
  for (auto _ : state) {
    const auto& h = hands[next++ % hands.size()];
    table->ResetValues();
    benchmark::DoNotOptimize(table->holdArray(h[0], h[1], h[2], h[3], h[4]).data());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("analyses");
}
BENCHMARK_CAPTURE(BM_HoldAnalysis, JacksOrBetter, Poker::GameFamily::F0SF0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HoldAnalysis, JokerPoker, Poker::GameFamily::F8SF0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HoldAnalysis, ColourDoubleDoubleBonus, Poker::GameFamily::F204SF2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HoldAnalysis, DeucesWild, Poker::GameFamily::F9SF0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HoldAnalysis, DeucesWild189, Poker::GameFamily::F189SF1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HoldAnalysis, DeucesWildBonus, Poker::GameFamily::F10SF0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HoldAnalysis, DeucesWildBonus1810, Poker::GameFamily::F1810SF0)->Unit(benchmark::kMicrosecond);

}  // namespace
