// The per-round costs of the card and paytable layer: refilling and shuffling a pack, dealing a hand, reading
// codes, and paying every category of a family by the pay rule.
#include <benchmark/benchmark.h>

#include "engine/testing/Harness.h"
#include "poker/core/cards/Pack.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValues.h"

namespace {

std::vector<Poker::Card> FullPack() {
  std::vector<Poker::Card> cards;
  // Codes run from 0 to 51 in ascending order, so both pack benchmarks start from the same 52
  // cards.
  for (int code = 0; code < 52; ++code) cards.emplace_back(code);
  return cards;
}

void BM_RefillAndShuffle(benchmark::State& state) {
  Engine::Testing::Harness engine;
  const std::vector<Poker::Card> ordered = FullPack();
  Poker::Pack pack;
  for (auto _ : state) {
    // Refilling inside the loop starts every shuffle from the same ordered pack, and its cost is
    // part of the time.
    pack.SetCards(ordered);
    pack.Shuffle();
    benchmark::DoNotOptimize(pack.Cards.data());
  }
}
BENCHMARK(BM_RefillAndShuffle);

void BM_DealAHandAndReadItsCodes(benchmark::State& state) {
  Engine::Testing::Harness engine;
  const std::vector<Poker::Card> ordered = FullPack();
  Poker::Pack pack;
  pack.SetCards(ordered);
  pack.Shuffle();
  for (auto _ : state) {
    // Each pass deals from its own copy, so five deals a pass never run the shuffled pack down;
    // the copy is timed too.
    Poker::Pack round = pack;
    int codes = 0;
    for (int i = 0; i < 5; ++i) codes += round.Deal().ToEval();
    benchmark::DoNotOptimize(codes);
  }
}
BENCHMARK(BM_DealAHandAndReadItsCodes);

void BM_PayEveryCategoryOfAFamily(benchmark::State& state) {
  Engine::Testing::Harness engine;
  // Looked up once before the loop, so only the pay rule is timed.
  const Poker::PaytableRows rows = Poker::PaytableValues::GetPaytable(Poker::GameFamily::F207SF1);
  for (auto _ : state) {
    int total = 0;
    for (const Poker::PaytableValue& row : *rows)
      for (int stake = 1; stake <= 6; ++stake) total += Poker::Paytable::PayRule(*rows, stake, 5, 1.f, row.eval, true);
    benchmark::DoNotOptimize(total);
  }
  // One item is one PayRule call: ten rows at six stakes would count 60 an iteration. The 6 must
  // follow the stake loop's limit.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rows->size()) * 6);
}
BENCHMARK(BM_PayEveryCategoryOfAFamily);

void BM_BuildTheBuiltInTable(benchmark::State& state) {
  Engine::Testing::Harness engine;
  for (auto _ : state) Poker::PaytableValues::CreatePaytables();
}
BENCHMARK(BM_BuildTheBuiltInTable);

}  // namespace
