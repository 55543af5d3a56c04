// Classifying every five-card hand against a paytable: the category table (one lookup per hand) and the
// evaluator it is built from (row by row). Hands are built before the timed loops; each hand's cards stand in a
// shuffled order so that nothing relies on sorted input.
//
//   bench_poker_evaluator --benchmark_filter=Table   the lookups, hands per second as items_per_second
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <vector>

#include "poker/core/cards/CompositeCodes.h"
#include "poker/core/cards/HandCategoryTable.h"
#include "poker/core/cards/PCatPollandy.h"
#include "poker/core/cards/PayCategories.h"
#include "poker/core/paytables/PaytableValues.h"

namespace {

using Poker::CompositeCodes;
using Poker::HandCategoryTable;
using Poker::GameFamily;
using Poker::PayCategories;
using Poker::PaytableValue;
using Poker::PaytableValues;
using Poker::PCatPollandy;
using Hand = std::array<int, 5>;

// One paytable's setup, shared by every benchmark below. The table and the row-by-row evaluator
// take the same rowCodes and wilds from here, so their times are for the same classification.
struct Game {
  const char* name;
  GameFamily family;
  // Card numbers that count as wild, in the numbering AllHands deals: 0 to 51, plus 52 in the
  // joker pack.
  std::vector<int> wilds;
  bool joker;
  // Kept in paytable order, because a hand's result is the index of the first row it matches.
  std::vector<int> rowCodes;
  // Mutable because the games are const objects and TableOf fills this in through a const
  // reference.
  mutable std::unique_ptr<HandCategoryTable> table;  // built on first use, outside the timed loops
};

// The rows of a built-in paytable family as evaluation codes.
Game MakeGame(const char* name, GameFamily family, std::vector<int> wilds, bool joker) {
  Game game{name, family, std::move(wilds), joker, {}, nullptr};
  for (const PaytableValue& row : *PaytableValues::GetPaytable(family))
    game.rowCodes.push_back(PayCategories::Code(row.eval));
  return game;
}

// No dealt hand contains -1, so this game has no wild card in its pack.
const Game kJacks = MakeGame("JacksOrBetter F0SF0", GameFamily::F0SF0, {-1}, false);
// The wilds lie 13 apart: one rank in each of the four suits.
const Game kDeuces = MakeGame("DeucesWild F9SF0", GameFamily::F9SF0, {0, 13, 26, 39}, false);
const Game kJoker = MakeGame("JokerPoker F8SF0", GameFamily::F8SF0, {52}, true);

// Every hand of the pack in colex order (the table's own order), or shuffled as a whole.
std::vector<Hand> AllHands(int cards, bool shuffleHands) {
  std::vector<Hand> hands;
  // Choosing 5 of 52 gives 2,598,960 hands and 5 of 53 gives 2,869,685, so one reservation spares
  // the vector its regrowth.
  hands.reserve(HandCategoryTable::Binomial[5][cards]);
  // The fixed seed gives the same hands in the same order on every run, which keeps timings
  // comparable.
  std::mt19937 random(20240611);
  // The loops keep a < b < c < d < e, so each set of five cards appears once. The highest card
  // changes slowest: 0 1 2 3 4, then 0 1 2 3 5, then 0 1 2 4 5.
  for (int e = 4; e < cards; ++e)
    for (int d = 3; d < e; ++d)
      for (int c = 2; c < d; ++c)
        for (int b = 1; b < c; ++b)
          for (int a = 0; a < b; ++a) {
            Hand hand{a, b, c, d, e};
            std::shuffle(hand.begin(), hand.end(), random);
            hands.push_back(hand);
          }
  // With the hands themselves mixed, neighbouring lookups no longer follow the table's order, so
  // this variant shows the cost of scattered access.
  if (shuffleHands) std::shuffle(hands.begin(), hands.end(), random);
  return hands;
}

// Keeps each list for the life of the process, since the library may call a benchmark several
// times while it settles the iteration count. Games without a joker share the 52-card lists.
const std::vector<Hand>& Hands(bool joker, bool shuffled) {
  static std::unique_ptr<std::vector<Hand>> cache[2][2];
  auto& slot = cache[joker][shuffled];
  if (!slot) slot = std::make_unique<std::vector<Hand>>(AllHands(joker ? 53 : 52, shuffled));
  return *slot;
}

// Must be called ahead of the timed loop: the first call for a game builds its table, later ones
// return the same object.
const HandCategoryTable& TableOf(const Game& game) {
  if (!game.table) game.table = std::make_unique<HandCategoryTable>(game.rowCodes, game.wilds, game.joker);
  return *game.table;
}

void TableLookup(benchmark::State& state, const Game& game, bool shuffled) {
  const HandCategoryTable& table = TableOf(game);
  const std::vector<Hand>& hands = Hands(game.joker, shuffled);
  for (auto _ : state) {
    // Summing the rows and handing over the total keeps the compiler from dropping the lookups.
    int64_t sum = 0;
    for (const Hand& hand : hands) sum += table.FirstRow(hand.data());
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()));
  state.SetLabel(game.name);
}

void TableBatch(benchmark::State& state, const Game& game, bool shuffled) {
  const HandCategoryTable& table = TableOf(game);
  const std::vector<Hand>& hands = Hands(game.joker, shuffled);
  // One slot per hand, allocated before timing starts and overwritten on each pass.
  std::vector<int> rows(hands.size());
  for (auto _ : state) {
    table.FirstRows(hands, rows);
    benchmark::DoNotOptimize(rows.data());
    // Makes the compiler treat the rows as read, so the writes of each pass have to happen.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()));
  state.SetLabel(game.name);
}

// The evaluator walking the rows itself: what the table saves.
void EvaluatorRows(benchmark::State& state, const Game& game) {
  const std::vector<Hand>& hands = Hands(game.joker, false);
  PCatPollandy eval;
  for (auto _ : state) {
    int64_t sum = 0;
    for (const Hand& hand : hands) {
      // Counts the rows passed before the first match: 0 for a match on the first row,
      // rowCodes.size() when none matches.
      int row = 0;
      for (int code : game.rowCodes) {
        if (CompositeCodes::Evaluate(eval, hand, game.wilds, code)) break;
        ++row;
      }
      sum += row;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()));
  state.SetLabel(game.name);
}

void TableBuild(benchmark::State& state, const Game& game) {
  for (auto _ : state) {
    // Built afresh here instead of through TableOf, which would return the cached table after the
    // first call. Its destruction is timed too.
    HandCategoryTable table(game.rowCodes, game.wilds, game.joker);
    benchmark::DoNotOptimize(table.HandCount());
  }
  state.SetLabel(game.name);
}

// The warm-up runs for 0.3 seconds before measuring, so first-touch costs of the table and hands
// stay out of the result.
BENCHMARK_CAPTURE(TableLookup, JacksOrBetter_ColexOrder, kJacks, false)->MinWarmUpTime(0.3);
BENCHMARK_CAPTURE(TableLookup, DeucesWild_ColexOrder, kDeuces, false)->MinWarmUpTime(0.3);
BENCHMARK_CAPTURE(TableLookup, JokerPoker_ColexOrder, kJoker, false)->MinWarmUpTime(0.3);
BENCHMARK_CAPTURE(TableLookup, JacksOrBetter_ShuffledOrder, kJacks, true)->MinWarmUpTime(0.3);
BENCHMARK_CAPTURE(TableLookup, DeucesWild_ShuffledOrder, kDeuces, true)->MinWarmUpTime(0.3);
BENCHMARK_CAPTURE(TableLookup, JokerPoker_ShuffledOrder, kJoker, true)->MinWarmUpTime(0.3);
BENCHMARK_CAPTURE(TableBatch, JacksOrBetter_ColexOrder, kJacks, false)->MinWarmUpTime(0.3);
BENCHMARK_CAPTURE(TableBatch, DeucesWild_ColexOrder, kDeuces, false)->MinWarmUpTime(0.3);
BENCHMARK_CAPTURE(TableBatch, JokerPoker_ColexOrder, kJoker, false)->MinWarmUpTime(0.3);
BENCHMARK_CAPTURE(TableBatch, JacksOrBetter_ShuffledOrder, kJacks, true)->MinWarmUpTime(0.3);
BENCHMARK_CAPTURE(TableBatch, DeucesWild_ShuffledOrder, kDeuces, true)->MinWarmUpTime(0.3);
BENCHMARK_CAPTURE(TableBatch, JokerPoker_ShuffledOrder, kJoker, true)->MinWarmUpTime(0.3);
// One iteration is enough, as a single pass already evaluates millions of hands, each against up
// to every row.
BENCHMARK_CAPTURE(EvaluatorRows, JacksOrBetter, kJacks)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(EvaluatorRows, DeucesWild, kDeuces)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(EvaluatorRows, JokerPoker, kJoker)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(TableBuild, JacksOrBetter, kJacks)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(TableBuild, DeucesWild, kDeuces)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(TableBuild, JokerPoker, kJoker)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
