#pragma once
// SubsetSums: the walks shared by the tables that add something up, over every five-card hand of a pack, for each
// small set of cards (CountTables: counts by category for sets of up to three; HoldValues: total value for sets of
// up to four).
//
// Only the largest sets are added hand by hand. A hand of five holds a set of k - 1 cards in 6 - k of its sets of
// k cards (a hand of six, SixCardHoldValues', in 7 - k), so the totals of the smaller sets are the larger totals
// summed over the sets that contain them and divided by that (exactly, for whole counts and whole values).
#include <cstddef>
#include <cstdint>
#include <span>

#include "poker/trainer/engine/Colex.h"

namespace Common::Stoplight {

class SubsetSums {
 public:
  // Calls visit(codes) for every five-card hand of the pack, codes ascending, in colex rank order (0, 1, 2, ...).
  template <class Visit>
  static void ForEachHand(int packSize, Visit&& visit) {
    int c[5];
    for (c[4] = 4; c[4] < packSize; ++c[4])
      for (c[3] = 3; c[3] < c[4]; ++c[3])
        for (c[2] = 2; c[2] < c[3]; ++c[2])
          for (c[1] = 1; c[1] < c[2]; ++c[1])
            for (c[0] = 0; c[0] < c[1]; ++c[0]) visit(static_cast<const int*>(c));
  }

  // Calls visit(codes) for every set of k codes of the pack (k <= 5), ascending, in colex rank order.
  template <class Visit>
  static void ForEachSet(int packSize, int k, Visit&& visit) {
    int c[6];
    for (int i = 0; i < k; ++i) c[i] = i;
    c[k] = packSize;
    if (k > packSize) return;
    while (true) {
      visit(static_cast<const int*>(c));
      int i = 0;
      while (i < k && c[i] + 1 == c[i + 1]) ++i;
      if (i == k) return;
      ++c[i];
      for (int j = 0; j < i; ++j) c[j] = j;
    }
  }

  // The colex rank of the set of k ascending codes without the one at position skip.
  static constexpr int RankWithout(const int* c, int k, int skip) {
    std::int64_t rank = 0;
    for (int j = 0; j < k; ++j)
      if (j != skip) rank += Colex::Binomial(c[j], j < skip ? j + 1 : j);
    return static_cast<int>(rank);
  }

  // From the rows (of `width` entries) of every set of k cards, the totals of every set of k - 1 cards, into
  // `smaller`, which starts at zero; the hands are of `handSize` cards.
  template <class T, class Sum>
  static void Spread(int packSize, int k, int width, std::span<const T> larger, std::span<Sum> smaller,
                     int handSize = 5) {
    const size_t w = static_cast<size_t>(width);
    size_t from = 0;
    ForEachSet(packSize, k, [&](const int* c) {
      for (int skip = 0; skip < k; ++skip) {
        const size_t to = static_cast<size_t>(RankWithout(c, k, skip)) * w;
        for (size_t m = 0; m < w; ++m) smaller[to + m] += static_cast<Sum>(larger[from + m]);
      }
      from += w;
    });
    for (Sum& total : smaller) total /= Divisor(k, handSize);
  }

 private:
  // How many sets of k cards of a hand hold one set of k - 1.
  static constexpr int Divisor(int k, int handSize) { return handSize + 1 - k; }
};

}  // namespace Common::Stoplight
