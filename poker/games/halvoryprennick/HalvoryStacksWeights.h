#pragma once
// HalvoryStacksWeights: the stacks feature's two weight tables, one of each per base hand count (3, 5, 10).
//
// Layout: index 0 is three base hands, 1 five, 2 ten; seven entries each, in draw order. The multiplier tables'
// first entry is the 1x (no feature) entry. The last entry of each bonus-hand table is that hand count's most
// bonus hands (9, 16, 30), the count the dealer keeps slots for.
#include <array>
#include <cstdint>
#include <span>

namespace Poker::HalvoryPrennick {

struct HalvoryStacksWeightedValue {
  int32_t Weight = 0;
  int32_t Multiplier = 1;
};

struct HalvoryStacksWeightedBonusHandValue {
  int32_t Weight = 0;
  int32_t Hands = 0;
};

class HalvoryStacksMultiplierWeights {
 public:
  using Table = std::array<HalvoryStacksWeightedValue, 7>;
  static constexpr std::array<Table, 3> multiplierWeights{{
      {{{875, 1}, {15, 2}, {27, 3}, {18, 4}, {13, 5}, {11, 8}, {10, 10}}},
      {{{860, 1}, {8, 2}, {18, 3}, {25, 4}, {15, 5}, {12, 8}, {10, 10}}},
      {{{750, 1}, {4, 2}, {8, 3}, {22, 4}, {38, 5}, {17, 8}, {10, 10}}},
  }};
  // The table of 3, 5 or 10 base hands; empty for any other count.
  static std::span<const HalvoryStacksWeightedValue> GetMultiplierTable(int numHands);
};

class HalvoryStacksBonusHandWeights {
 public:
  using Table = std::array<HalvoryStacksWeightedBonusHandValue, 7>;
  static constexpr std::array<Table, 3> bonusHandWeights{{
      {{{1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}}},
      {{{1, 4}, {1, 6}, {1, 8}, {1, 10}, {1, 12}, {1, 14}, {1, 16}}},
      {{{2, 12}, {2, 15}, {3, 18}, {3, 21}, {3, 24}, {1, 27}, {1, 30}}},
  }};
  static std::span<const HalvoryStacksWeightedBonusHandValue> GetBonusHandTable(int numHands);
};

// The table index of a base hand count: 0, 1, 2, or -1 for a count without tables.
int StacksTableIndex(int numHands);

}  // namespace Poker::HalvoryPrennick
