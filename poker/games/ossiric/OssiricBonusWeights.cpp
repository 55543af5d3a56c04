/*
 * Picks the wheel's weight list for a spin from the current hand count, which is read afresh on
 * each call.
 */
#include "poker/games/ossiric/OssiricBonusWeights.h"

#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Ossiric {

bool OssiricBonusWeights::IsThreeHandGame() {
  const DealingSystem* dealer = DealingSystem::GetInstance();
  return dealer != nullptr && dealer->HandCount() == 3;
}

std::vector<int32_t> OssiricBonusWeights::GetSegmentWeights(bool isBonus) const {
  const bool three = IsThreeHandGame();
  const std::vector<int32_t>& base = three ? wheelSegmentWeights_3H : wheelSegmentWeights_5H;
  const std::vector<int32_t>& second = three ? bonusWheelSegmentsWeights_3h : bonusWheelSegmentsWeights_5h;
  // The caller gets a copy; with three hands and an empty bonusWheelSegmentsWeights_3h, a bonus
  // spin returns wheelSegmentWeights_3H.
  return isBonus && !second.empty() ? second : base;
}

}  // namespace Poker::Ossiric
