#pragma once
// HalvoryWheelSideCat: a side-category row whose first child's image takes its pay category's colour.
#include "poker/core/side/SideCats.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelSideCat : public SideCat {
 public:
  void Initialise(HandResultType category) override;
};

}  // namespace Poker::HalvoryWheel
