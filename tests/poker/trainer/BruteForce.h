#pragma once
// The oracle of the engine tests: every draw of every hold enumerated and classified one by one.
#include <array>
#include <vector>

#include "poker/trainer/engine/Stoplight.h"

namespace TrainerTests {

struct BruteForceHold {
  std::vector<double> counts;  // draws by category
  double draws = 0;
  double value = 0;  // total value of the draws
};

// For each of the 32 patterns of the dealt hand: the draws from the rest of the family's pack, by category.
inline std::array<BruteForceHold, 32> BruteForce(const Common::Stoplight::Stoplight& table,
                                                 const std::array<int, 5>& dealt) {
  const int packSize = table.InPack(52) ? 53 : 52;
  std::vector<int> rest;
  for (int code = 0; code < packSize; ++code) {
    bool isDealt = false;
    for (int d : dealt) isDealt = isDealt || d == code;
    if (!isDealt) rest.push_back(code);
  }
  const auto values = table.payScale();
  std::array<BruteForceHold, 32> holds;
  for (int pattern = 0; pattern < 32; ++pattern) {
    BruteForceHold& hold = holds[static_cast<size_t>(pattern)];
    hold.counts.assign(static_cast<size_t>(table.numCats()), 0);
    std::vector<int> kept;
    for (int i = 0; i < 5; ++i)
      if (pattern & (16 >> i)) kept.push_back(dealt[static_cast<size_t>(i)]);
    const int drawn = 5 - static_cast<int>(kept.size());
    // Every way to choose `drawn` cards of the rest, as ascending positions.
    std::vector<int> at(static_cast<size_t>(drawn));
    for (int i = 0; i < drawn; ++i) at[static_cast<size_t>(i)] = i;
    const int n = static_cast<int>(rest.size());
    while (true) {
      std::array<int, 5> cards{};
      size_t k = 0;
      for (int c : kept) cards[k++] = c;
      for (int i : at) cards[k++] = rest[static_cast<size_t>(i)];
      const int category = table.HandVal(cards[0], cards[1], cards[2], cards[3], cards[4]);
      hold.counts[static_cast<size_t>(category)] += 1;
      hold.draws += 1;
      hold.value += values[static_cast<size_t>(category)];
      int i = drawn - 1;
      while (i >= 0 && at[static_cast<size_t>(i)] == n - drawn + i) --i;
      if (i < 0) break;
      ++at[static_cast<size_t>(i)];
      for (int j = i + 1; j < drawn; ++j) at[static_cast<size_t>(j)] = at[static_cast<size_t>(j - 1)] + 1;
    }
  }
  return holds;
}

}  // namespace TrainerTests
