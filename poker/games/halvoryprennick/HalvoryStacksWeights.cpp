/*
 * Looks up both weight tables through one shared index, so a hand count has either both tables or
 * neither.
 */
#include "poker/games/halvoryprennick/HalvoryStacksWeights.h"

namespace Poker::HalvoryPrennick {

int StacksTableIndex(int numHands) {
  switch (numHands) {
    case 3: return 0;
    case 5: return 1;
    case 10: return 2;
    default: return -1;
  }
}

std::span<const HalvoryStacksWeightedValue> HalvoryStacksMultiplierWeights::GetMultiplierTable(int numHands) {
  const int index = StacksTableIndex(numHands);
  // Must precede the cast: -1 as a size_t would index far past the array.
  if (index < 0) return {};
  // The span views a static constexpr array, so it stays valid after the return.
  return multiplierWeights[static_cast<size_t>(index)];
}

std::span<const HalvoryStacksWeightedBonusHandValue> HalvoryStacksBonusHandWeights::GetBonusHandTable(int numHands) {
  const int index = StacksTableIndex(numHands);
  if (index < 0) return {};
  return bonusHandWeights[static_cast<size_t>(index)];
}

}  // namespace Poker::HalvoryPrennick
