/*
 * Keeps the multiplier odds as one constant list and serves it in two forms: a map from family to
 * finished table, and a flat list of the families. Both are read from the same entries, so a
 * family added there turns up in both. A table is made by turning each row's values and weights
 * into a cell, from which Row derives the cells for more aces.
 */
#include "poker/games/pellisar/PellisarMultiplierTables.h"

#include <array>
#include <vector>

namespace Poker::Pellisar {

namespace {

using F = GameFamily;

// One row's source pair: six candidates, then their six weights.
struct Source {
  // values[i] goes with weights[i], and a multiplier listed twice carries the sum of its weights.
  // The order matters too: the cells for more aces drop entries from the front, so low multipliers
  // come first.
  std::array<int32_t, 6> values, weights;
};
// One table: the families that share it and the sources of rows clubs, diamonds, hearts, spades.
struct TableData {
  std::vector<F> families;
  std::array<Source, 4> rows;
};

// The weights total 10, so they read as tenths: 2 has 1 + 2 = 3, 3 has 2 + 3 + 1 = 6 and 4 has 1.
constexpr Source kLowClubs{{2, 2, 3, 3, 3, 4}, {1, 2, 2, 3, 1, 1}};
constexpr Source kMidClubs{{2, 3, 3, 3, 4, 4}, {1, 2, 2, 3, 1, 1}};
constexpr Source kEvenClubs{{2, 2, 3, 3, 4, 4}, {1, 2, 2, 3, 1, 1}};
constexpr Source kLeanClubs{{2, 2, 2, 2, 3, 4}, {1, 2, 2, 3, 1, 1}};
constexpr std::array<int32_t, 6> kRamp{2, 3, 2, 1, 1, 1};  // the weights of most rows above clubs
// With one ace, 4 weighs 2 + 3 = 5 of 10. Four aces drop the first three entries and leave 6, 7
// and 10 at weight 1 each, so 10 goes from one in ten to one in three.
constexpr Source kSpades4{{4, 4, 5, 6, 7, 10}, kRamp};
constexpr Source kSpades5{{4, 5, 5, 6, 7, 10}, kRamp};
constexpr Source kSpades7{{4, 4, 5, 6, 7, 7}, kRamp};

const std::vector<TableData>& Data() {
  static const std::vector<TableData> data = {
      {{F::F0SF4}, {kLowClubs, Source{{3, 3, 3, 4, 4, 5}, kRamp}, Source{{3, 3, 3, 4, 5, 6}, kRamp}, kSpades5}},
      {{F::F0SF3}, {kMidClubs, Source{{2, 3, 4, 4, 5, 5}, kRamp}, Source{{2, 3, 3, 4, 5, 6}, kRamp}, kSpades4}},
      {{F::F0SF2},
       {Source{{2, 2, 2, 3, 4, 4}, {3, 4, 6, 3, 2, 2}}, Source{{3, 3, 3, 3, 4, 5}, kRamp}, Source{{3, 3, 3, 4, 5, 6}, kRamp}, kSpades5}},
      {{F::F1SF2}, {kMidClubs, Source{{2, 3, 3, 4, 4, 5}, kRamp}, Source{{2, 3, 3, 4, 5, 6}, kRamp}, kSpades4}},
      {{F::F1SF200}, {kEvenClubs, Source{{2, 3, 3, 4, 4, 5}, kRamp}, Source{{2, 3, 3, 4, 5, 6}, kRamp}, kSpades4}},
      {{F::F1SF1}, {kLowClubs, Source{{2, 3, 3, 4, 4, 5}, kRamp}, Source{{2, 3, 3, 4, 5, 6}, kRamp}, kSpades4}},
      {{F::F2SF2, F::F2SF3}, {kEvenClubs, Source{{2, 3, 4, 4, 5, 5}, kRamp}, Source{{3, 3, 4, 4, 5, 6}, kRamp}, kSpades4}},
      {{F::F3SF2}, {kLowClubs, Source{{2, 2, 3, 4, 4, 5}, kRamp}, Source{{2, 3, 3, 4, 5, 6}, kRamp}, kSpades4}},
      {{F::F3SF3}, {kLowClubs, Source{{2, 2, 3, 3, 4, 5}, kRamp}, Source{{3, 3, 3, 4, 5, 6}, kRamp}, kSpades4}},
      {{F::F3SF300}, {kLowClubs, Source{{2, 2, 3, 3, 4, 5}, kRamp}, Source{{2, 3, 3, 4, 5, 6}, kRamp}, kSpades4}},
      {{F::F4SF2, F::F4SF3, F::F4SF4, F::F4SF300},
       {kLeanClubs, Source{{2, 2, 2, 3, 4, 5}, kRamp}, Source{{2, 3, 3, 4, 5, 6}, kRamp}, kSpades4}},
      {{F::F4SF200},
       {kLeanClubs, Source{{2, 2, 2, 3, 4, 5}, {1, 4, 2, 1, 1, 1}}, Source{{2, 3, 3, 4, 5, 6}, {3, 3, 2, 1, 1, 1}},
        Source{{4, 4, 5, 6, 7, 10}, {1, 3, 2, 1, 1, 1}}}},
      {{F::F7SF2_400800}, {kLeanClubs, Source{{2, 2, 3, 3, 4, 5}, kRamp}, Source{{2, 2, 3, 4, 5, 6}, kRamp}, kSpades7}},
      {{F::F7SF3_400800},
       {kLeanClubs, Source{{2, 2, 3, 3, 4, 5}, {10, 19, 6, 5, 5, 5}}, Source{{2, 2, 3, 4, 5, 6}, kRamp}, kSpades7}},
      {{F::F9SF3, F::F9SF5, F::F9SF6, F::F9SF300},
       {kMidClubs, Source{{3, 3, 4, 4, 5, 5}, kRamp}, Source{{3, 4, 5, 5, 6, 6}, kRamp}, kSpades5}},
      {{F::F10SF2, F::F10SF3}, {kMidClubs, Source{{2, 3, 4, 5, 5, 5}, kRamp}, Source{{3, 3, 4, 5, 6, 6}, kRamp}, kSpades5}},
      {{F::F10SF200}, {kMidClubs, Source{{2, 3, 4, 5, 5, 5}, kRamp}, Source{{2, 3, 4, 5, 6, 6}, kRamp}, kSpades5}},
  };
  return data;
}

Cell SourceCell(const Source& source) {
  return Cell({source.values.begin(), source.values.end()}, {source.weights.begin(), source.weights.end()});
}

}  // namespace

MultiplierTables BuildPellisarMultiplierTables() {
  MultiplierTables tables;
  for (const TableData& entry : Data()) {
    // Row r has r + 1 live cells: 3, 2, 1 and 0 blanks for clubs .. spades.
    auto table = std::make_shared<const MultiplierTable>(Row(SourceCell(entry.rows[0]), 3), Row(SourceCell(entry.rows[1]), 2),
                                                         Row(SourceCell(entry.rows[2]), 1), Row(SourceCell(entry.rows[3]), 0));
    // The table lives as long as any map entry still holds it. emplace keeps the first table if a
    // family is listed twice.
    for (F family : entry.families) tables.emplace(family, table);
  }
  return tables;
}

std::span<const GameFamily> PellisarTableFamilies() {
  // Static because a span owns nothing and needs storage that outlasts the call.
  // PellisarFamiliesOf filters this list without sorting, so its order carries through to the
  // paytables.
  static const std::vector<GameFamily> families = [] {
    std::vector<GameFamily> all;
    for (const TableData& entry : Data()) all.insert(all.end(), entry.families.begin(), entry.families.end());
    return all;
  }();
  return families;
}

}  // namespace Poker::Pellisar
