#pragma once
// Colex: dense ranks of small card sets. A set of k different codes sorted c0 < c1 < ... is ranked
// C(c0,1) + C(c1,2) + ... + C(c(k-1),k), which numbers the k-sets of a pack of n cards 0 .. C(n,k) - 1 without
// gaps whatever n is (a 52-card rank stays valid in the 53-card pack), so tables indexed by it stay dense.
#include <cstdint>
#include <utility>

#include "poker/core/cards/HandCategoryTable.h"

namespace Common::Stoplight {

// The ranks, and the binomials, are those of the evaluator's hand table (HandCategoryTable): a hand's rank here
// is its index there.
class Colex {
 public:
  static constexpr int kMaxCode = 63;

  // C(n, k) for 0 <= n <= kMaxCode, 0 <= k <= 5.
  static constexpr std::int64_t Binomial(int n, int k) { return Poker::HandCategoryTable::Binomial[k][n]; }

  static constexpr int Pair(int a, int b) {
    if (a > b) std::swap(a, b);
    return static_cast<int>(Binomial(b, 2) + a);
  }
  static constexpr int Triple(int a, int b, int c) {
    if (a > b) std::swap(a, b);
    if (b > c) std::swap(b, c);
    if (a > b) std::swap(a, b);
    return static_cast<int>(Binomial(c, 3) + Binomial(b, 2) + a);
  }
  // Rank of four codes already sorted ascending.
  static constexpr int Quad(int a, int b, int c, int d) {
    return static_cast<int>(a + Binomial(b, 2) + Binomial(c, 3) + Binomial(d, 4));
  }
  // Rank of five codes already sorted ascending.
  static constexpr int SortedFive(const int* c) {
    return static_cast<int>(c[0] + Binomial(c[1], 2) + Binomial(c[2], 3) + Binomial(c[3], 4) + Binomial(c[4], 5));
  }
};

}  // namespace Common::Stoplight
