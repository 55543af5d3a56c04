#pragma once
// OssiricBonusWeights: the wheel's segment weights for one paytable, on the paytable's own object. Index =
// segment; each array the game uses holds one non-negative weight per segment with a positive sum. The three-hand
// game (exactly three hands on the dealing system) reads the _3H arrays, any other hand count the _5H ones; the
// second set (bonus...) may be empty, and then the base set serves both spins.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Poker::Ossiric {

class OssiricBonusWeights : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<int32_t> wheelSegmentWeights_3H;
  std::vector<int32_t> wheelSegmentWeights_5H;
  std::vector<int32_t> bonusWheelSegmentsWeights_3h;
  std::vector<int32_t> bonusWheelSegmentsWeights_5h;

  std::vector<int32_t> GetSegmentWeights(bool isBonus) const;
  static bool IsThreeHandGame();
};

}  // namespace Poker::Ossiric
