/*
 * Expands values and weights into a flat bag and draws from it by random index. Both constructors
 * go through Init, which is also what rebuilds the bag after a change to the source lists.
 */
#include "poker/games/pellisar/Cell.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Poker::Pellisar {

Cell::Cell(std::vector<int32_t> values, std::vector<int32_t> weights) { Init(std::move(values), std::move(weights)); }

// The index is clamped: dropping 2 from {2, 3, 4, 5} leaves {4, 5}, a negative index drops
// nothing.
Cell::Cell(const Cell& C0, int iIndex) {
  const size_t drop = std::min(static_cast<size_t>(std::max(iIndex, 0)), C0.SourceVals.size());
  Init({C0.SourceVals.begin() + static_cast<std::ptrdiff_t>(drop), C0.SourceVals.end()},
       {C0.SourceWeights.begin() + static_cast<std::ptrdiff_t>(std::min(drop, C0.SourceWeights.size())), C0.SourceWeights.end()});
}

void Cell::Init(std::vector<int32_t> values, std::vector<int32_t> weights) {
  SourceVals = std::move(values);
  SourceWeights = std::move(weights);
  Values.clear();
  const size_t n = std::min(SourceVals.size(), SourceWeights.size());
  // Values {2, 3} with weights {3, 1} give the bag 2, 2, 2, 3; negative weights count as 0.
  for (size_t i = 0; i < n; ++i) Values.insert(Values.end(), static_cast<size_t>(std::max(SourceWeights[i], 0)), SourceVals[i]);
}

int32_t Cell::GetValue() const {
  // An empty bag cannot come from the built-in tables; it answers like a blank rather than reading past the end.
  if (Values.empty()) return kBlank;
  return Values[static_cast<size_t>(Engine::Random::Range(0, GetLength()))];
}

}  // namespace Poker::Pellisar
