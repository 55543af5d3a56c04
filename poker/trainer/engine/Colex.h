#pragma once
// Colex: dense ranks of small card sets. A set of k different codes sorted c0 < c1 < ... is ranked
// C(c0,1) + C(c1,2) + ... + C(c(k-1),k), which numbers the k-sets of a pack of n cards 0 .. C(n,k) - 1 without
// gaps whatever n is (a 52-card rank stays valid in the 53-card pack), so tables indexed by it stay dense.
#include <array>
#include <cstdint>
#include <utility>

namespace Common::Stoplight {

namespace ColexDetail {
constexpr int kMaxCode = 64;
constexpr std::array<std::array<std::int64_t, 6>, kMaxCode + 1> MakeBinomials() {
  std::array<std::array<std::int64_t, 6>, kMaxCode + 1> t{};
  for (int n = 0; n <= kMaxCode; ++n) {
    t[n][0] = 1;
    for (int k = 1; k <= 5; ++k) t[n][k] = n == 0 ? 0 : t[n - 1][k - 1] + t[n - 1][k];
  }
  return t;
}
}  // namespace ColexDetail

class Colex {
 public:
  static constexpr int kMaxCode = ColexDetail::kMaxCode;

  // C(n, k) for 0 <= n <= kMaxCode, 0 <= k <= 5.
  static constexpr std::int64_t Binomial(int n, int k) { return kTable[n][k]; }

  static constexpr int Pair(int a, int b) {
    if (a > b) std::swap(a, b);
    return static_cast<int>(kTable[b][2] + a);
  }
  static constexpr int Triple(int a, int b, int c) {
    if (a > b) std::swap(a, b);
    if (b > c) std::swap(b, c);
    if (a > b) std::swap(a, b);
    return static_cast<int>(kTable[c][3] + kTable[b][2] + a);
  }
  // Rank of four codes already sorted ascending.
  static constexpr int Quad(int a, int b, int c, int d) {
    return static_cast<int>(a + kTable[b][2] + kTable[c][3] + kTable[d][4]);
  }
  // Rank of five codes already sorted ascending.
  static constexpr int SortedFive(const int* c) {
    return static_cast<int>(c[0] + kTable[c[1]][2] + kTable[c[2]][3] + kTable[c[3]][4] + kTable[c[4]][5]);
  }

 private:
  static constexpr std::array<std::array<std::int64_t, 6>, kMaxCode + 1> kTable = ColexDetail::MakeBinomials();
};

}  // namespace Common::Stoplight
