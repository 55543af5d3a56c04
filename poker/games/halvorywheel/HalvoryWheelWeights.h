#pragma once
// The HalvoryWheel feature's weight tables: what a deal with the bonus bet draws (nothing, a pay multiplier or a
// wheel spin), by the table's hand count, and what a wheel spin pays, by the paytable's wheel table.
//
// Layout: a multiplier table holds eight entries in a fixed order (none, x2, x3, x4, x5, x8, x10, wheel) and the
// picker scans them in that order, so the order is part of the odds. A wheel table holds the eleven prizes 200 ..
// 4000 in rising order. Totals: multiplier tables 988 (3 hands), 972 (5), 878 (10); wheel tables 700 to 900.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker::HalvoryWheel {

struct HalvoryWeightedValue {
  int32_t Weight = 0;
  int32_t Multiplier = 1;  // 1: no multiplier
  bool IsWheel = false;    // a wheel spin (its Multiplier is 1)
};

struct HalvoryWheelWheelWeights {
  int32_t Weight = 0;
  int32_t Win = 0;  // credits
};

class HalvoryWheelMultiplierWeights {
 public:
  static constexpr std::array<int32_t, 3> kHandCounts = {3, 5, 10};
  // The table of a hand count of 3, 5 or 10; nullptr for any other count.
  static const std::vector<HalvoryWeightedValue>* GetMultiplierTable(int hands);
};

class HalvoryWheelWeights {
 public:
  static constexpr int32_t kTables = 29;
  static constexpr std::array<int32_t, 11> kPrizes = {200, 300, 400, 500, 600, 700, 800, 1000, 2000, 3000, 4000};
  // Table `table` counted from 1; nullptr outside 1..29.
  static const std::vector<HalvoryWheelWheelWeights>* GetWheelWeights(int table);

  // The prize wheel's eleven segments, by index (the pointer stops on the prize's segment).
  static constexpr std::array<int32_t, 11> kSegmentPrizes = {800, 2000, 400, 300, 1000, 200, 700, 3000, 600, 4000, 500};
  // The segment that shows the prize; -1 for a prize no segment shows.
  static constexpr int SegmentOf(int32_t prize) {
    for (size_t i = 0; i < kSegmentPrizes.size(); ++i) {
      if (kSegmentPrizes[i] == prize) return static_cast<int>(i);
    }
    return -1;
  }
};

}  // namespace Poker::HalvoryWheel
