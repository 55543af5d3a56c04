/*
 * Maps a random draw to a win multiplier for one hand, with the odds depending on the paytable
 * family. The odds stand in a compact list in which several families may share a line;
 * TazzeriMultiplierTables expands it into one Multiplier per family key. Each of those pairs its
 * family's thresholds with the common multiplier grid, and a lookup walks the two grids side by
 * side.
 */
#include "poker/games/tazzeri/Multiplier.h"

#include <initializer_list>
#include <utility>

#include "engine/core/Random.h"

namespace Poker::Tazzeri {

namespace {

using Row = std::array<int, Multiplier::kColumns>;

// Rows 1 and 2 always share their odds: the copies of the dealt hand are drawn alike.
Multiplier::Grid Thresholds(const Row& first, const Row& copies) { return {first, copies, copies}; }

// One line of odds: first serves hand 0, and copies serves hands 1 and 2. Thresholds must not
// decrease along a row, and a row must reach 99, or high draws would fall through to a multiplier
// of 1.
struct FamilyOdds {
  std::initializer_list<int> families;
  Row first;
  Row copies;
};

// In the order the tables are built (the keys of one line share a table).
const FamilyOdds kOdds[] = {
    {{0, 2}, {27, 56, 74, 81, 85, 89, 93, 96, 99}, {59, 78, 85, 89, 92, 95, 97, 99, 99}},
    {{3}, {26, 55, 73, 81, 85, 89, 93, 96, 99}, {57, 77, 85, 89, 92, 95, 97, 99, 99}},
    {{10}, {26, 56, 75, 81, 85, 89, 93, 96, 99}, {59, 78, 85, 89, 92, 95, 97, 99, 99}},
    {{11}, {25, 55, 75, 81, 85, 89, 93, 96, 99}, {56, 79, 85, 89, 92, 95, 97, 99, 99}},
    {{13, 14, 15}, {29, 59, 75, 81, 85, 89, 93, 96, 99}, {63, 80, 85, 89, 92, 95, 97, 99, 99}},
    {{19, 20}, {28, 57, 75, 81, 85, 89, 93, 96, 99}, {61, 79, 85, 89, 92, 95, 97, 99, 99}},
    {{24}, {28, 58, 75, 82, 86, 90, 93, 96, 99}, {62, 82, 86, 89, 92, 95, 97, 99, 99}},
    {{25}, {29, 59, 76, 82, 86, 90, 93, 96, 99}, {65, 82, 86, 89, 92, 95, 97, 99, 99}},
    {{kSpareTableKey}, {28, 58, 76, 82, 86, 90, 93, 96, 99}, {63, 82, 86, 89, 92, 95, 97, 99, 99}},
    {{26}, {27, 57, 76, 82, 86, 90, 93, 96, 99}, {61, 82, 86, 89, 92, 95, 97, 99, 99}},
    {{28, 29, 30}, {32, 60, 76, 82, 86, 90, 93, 96, 99}, {69, 82, 86, 89, 92, 95, 97, 99, 99}},
    {{35}, {28, 57, 75, 81, 85, 90, 93, 96, 99}, {61, 79, 85, 89, 92, 95, 97, 99, 99}},
    {{34}, {28, 58, 76, 81, 85, 89, 93, 96, 99}, {62, 80, 85, 89, 92, 95, 97, 99, 99}},
    {{37}, {28, 58, 77, 82, 86, 90, 93, 96, 99}, {66, 81, 85, 89, 92, 95, 97, 99, 99}},
    {{6}, {28, 60, 77, 82, 86, 90, 93, 96, 99}, {66, 82, 86, 89, 92, 95, 97, 99, 99}},
    {{8}, {28, 62, 78, 82, 86, 90, 93, 96, 99}, {69, 82, 86, 89, 92, 95, 97, 99, 99}},
    {{7}, {28, 63, 78, 82, 86, 90, 93, 96, 99}, {70, 82, 86, 89, 92, 95, 97, 99, 99}},
};

}  // namespace

// In the copies rows the last two columns both pay 12. Their thresholds are both 99, so the eighth
// column takes those draws and the ninth is never reached.
const Multiplier::Grid& TazzeriMultiplierGrid() {
  static const Multiplier::Grid grid = {Row{1, 2, 3, 4, 5, 7, 8, 10, 12}, Row{2, 3, 4, 5, 7, 8, 10, 12, 12},
                                        Row{2, 3, 4, 5, 7, 8, 10, 12, 12}};
  return grid;
}

std::map<int, Multiplier> TazzeriMultiplierTables() {
  std::map<int, Multiplier> tables;
  for (const FamilyOdds& odds : kOdds) {
    // emplace keeps the first table for a key, so a family repeated on a later line would have no
    // effect.
    for (int family : odds.families) tables.emplace(family, Multiplier(Thresholds(odds.first, odds.copies), TazzeriMultiplierGrid()));
  }
  return tables;
}

int Multiplier::MultiplierFor(int hand, int r) const {
  if (hand < 0 || hand >= kHands) return 1;
  for (int column = 0; column < kColumns; ++column) {
    // Thresholds are inclusive. For family 0 and hand 0 they start 27, 56: draws 0 to 27 give 1,
    // which is 28 draws in 100, and draws 28 to 56 give 2.
    if (familyRange[hand][column] >= r) return familyMultipliers[hand][column];
  }
  return 1;
}

int Multiplier::getRandomMultiplier(int hand) const { return MultiplierFor(hand, Engine::Random::Range(0, 100)); }

}  // namespace Poker::Tazzeri
