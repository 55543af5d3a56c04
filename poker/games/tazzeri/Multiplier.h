#pragma once
// Multiplier: one paytable family's odds of the per-hand win multipliers. Each of the three hands has a row of
// nine cumulative thresholds (0..99, non-decreasing) and the multiplier of each column; a draw r of 0..99 takes
// the first column whose threshold reaches r. TazzeriMultiplierTables() holds every family's table, keyed by the
// family's number (and the spare key 1000).
#include <array>
#include <map>

namespace Poker::Tazzeri {

class Multiplier {
 public:
  static constexpr int kHands = 3;
  static constexpr int kColumns = 9;
  using Grid = std::array<std::array<int, kColumns>, kHands>;

  Multiplier() = default;
  Multiplier(const Grid& range, const Grid& multipliers) : familyRange(range), familyMultipliers(multipliers) {}

  // A multiplier for hand 0..2 from the seeded generator; 1 for a hand outside the grid.
  int getRandomMultiplier(int hand) const;
  // The same for a given draw r (0..99).
  int MultiplierFor(int hand, int r) const;

  Grid familyRange{};
  Grid familyMultipliers{};
};

// The key of the table that no family selects.
inline constexpr int kSpareTableKey = 1000;
// The multiplier of each column, the same for every family.
const Multiplier::Grid& TazzeriMultiplierGrid();
// Every family's table, each with its own copies of both grids, keyed by the GameFamily value.
std::map<int, Multiplier> TazzeriMultiplierTables();

}  // namespace Poker::Tazzeri
