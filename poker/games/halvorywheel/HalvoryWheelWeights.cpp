/*
 * Holds the odds of the bonus draw and of the wheel prizes as compile-time arrays and hands them
 * out as lists of weighted entries. The first lookup that needs a set of lists builds the whole
 * set from its array, and later lookups share it, so a returned pointer stays good while the game
 * runs. A hand count or table number without a table gives nullptr, which callers have to test
 * for.
 */
#include "poker/games/halvorywheel/HalvoryWheelWeights.h"

namespace Poker::HalvoryWheel {

namespace {

// Weights by hand count (3, 5, 10) for none, x2, x3, x4, x5, x8, x10 and the wheel.
constexpr std::array<int32_t, 8> kMultipliers = {1, 2, 3, 4, 5, 8, 10, 1};
constexpr std::array<std::array<int32_t, 8>, 3> kMultiplierWeights = {{
    {875, 15, 27, 18, 13, 11, 10, 19},
    {860, 8, 18, 25, 15, 12, 10, 24},
    {750, 4, 8, 22, 38, 17, 10, 29},
}};

// Weights of the prizes 200 .. 4000 in each of the 29 wheel tables.
constexpr std::array<std::array<int32_t, 11>, HalvoryWheelWeights::kTables> kWheelWeights = {{
    {110, 265, 170, 70, 60, 50, 40, 30, 20, 10, 5},  {150, 265, 170, 70, 60, 50, 40, 30, 20, 10, 5},
    {155, 265, 170, 70, 60, 50, 40, 30, 20, 10, 5},  {170, 265, 170, 70, 60, 50, 40, 30, 20, 10, 5},
    {112, 265, 170, 70, 60, 50, 40, 30, 20, 10, 5},  {130, 265, 170, 70, 60, 50, 40, 30, 20, 10, 5},
    {140, 265, 170, 70, 60, 50, 40, 30, 20, 10, 5},  {120, 265, 170, 70, 60, 50, 40, 30, 20, 10, 5},
    {125, 265, 170, 70, 60, 50, 40, 30, 20, 10, 5},  {168, 265, 170, 70, 60, 50, 40, 30, 20, 10, 5},
    {165, 265, 170, 70, 60, 50, 40, 30, 20, 10, 5},  {180, 265, 170, 70, 60, 50, 40, 30, 20, 10, 5},
    {40, 100, 120, 100, 150, 80, 40, 30, 20, 10, 10}, {50, 100, 120, 100, 150, 80, 40, 30, 20, 10, 10},
    {60, 100, 120, 100, 150, 80, 40, 30, 20, 10, 10}, {70, 100, 120, 100, 150, 80, 40, 30, 20, 10, 10},
    {80, 100, 120, 100, 150, 80, 40, 30, 20, 10, 10}, {78, 100, 120, 100, 150, 80, 40, 30, 20, 10, 10},
    {75, 100, 120, 100, 150, 80, 40, 30, 20, 10, 10}, {30, 50, 80, 100, 150, 150, 100, 60, 20, 10, 10},
    {30, 40, 80, 100, 150, 150, 100, 60, 20, 10, 10}, {35, 40, 80, 100, 150, 150, 100, 60, 20, 10, 10},
    {10, 35, 80, 100, 150, 150, 100, 60, 20, 10, 10}, {30, 45, 80, 100, 150, 150, 100, 60, 20, 10, 10},
    {10, 30, 80, 100, 150, 150, 100, 60, 20, 10, 10}, {10, 40, 80, 100, 150, 150, 100, 60, 20, 10, 10},
    {20, 40, 80, 100, 150, 150, 100, 60, 20, 10, 10}, {10, 30, 70, 100, 150, 150, 100, 60, 20, 10, 10},
    {15, 40, 80, 100, 150, 150, 100, 60, 20, 10, 10},
}};

// Built on first use and never changed, so the pickers may keep references into them.
const std::array<std::vector<HalvoryWeightedValue>, 3>& MultiplierTables() {
  static const auto tables = [] {
    std::array<std::vector<HalvoryWeightedValue>, 3> built;
    for (size_t t = 0; t < built.size(); ++t) {
      for (size_t e = 0; e < kMultipliers.size(); ++e) {
        // The wheel is recognised by being the last column; its multiplier of 1 alone would look
        // like the "none" entry. An entry appended after it would take over the flag.
        built[t].push_back({kMultiplierWeights[t][e], kMultipliers[e], e + 1 == kMultipliers.size()});
      }
    }
    return built;
  }();
  return tables;
}

const std::array<std::vector<HalvoryWheelWheelWeights>, HalvoryWheelWeights::kTables>& WheelTables() {
  static const auto tables = [] {
    std::array<std::vector<HalvoryWheelWheelWeights>, HalvoryWheelWeights::kTables> built;
    for (size_t t = 0; t < built.size(); ++t) {
      for (size_t e = 0; e < HalvoryWheelWeights::kPrizes.size(); ++e) {
        // Weight and prize are paired by position: in the first table 110 goes with the prize 200
        // and 5 with 4000.
        built[t].push_back({kWheelWeights[t][e], HalvoryWheelWeights::kPrizes[e]});
      }
    }
    return built;
  }();
  return tables;
}

}  // namespace

const std::vector<HalvoryWeightedValue>* HalvoryWheelMultiplierWeights::GetMultiplierTable(int hands) {
  for (size_t i = 0; i < kHandCounts.size(); ++i) {
    // The position in kHandCounts doubles as the row number, so 10 hands give i = 2 and the row
    // starting with 750.
    if (kHandCounts[i] == hands) return &MultiplierTables()[i];
  }
  return nullptr;
}

const std::vector<HalvoryWheelWheelWeights>* HalvoryWheelWeights::GetWheelWeights(int table) {
  // Checked before the subtraction, since table 0 would otherwise become a huge unsigned index.
  if (table < 1 || table > kTables) return nullptr;
  return &WheelTables()[static_cast<size_t>(table - 1)];
}

}  // namespace Poker::HalvoryWheel
