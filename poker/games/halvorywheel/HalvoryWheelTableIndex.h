#pragma once
// HalvoryWheelTableIndex: on a paytable's object, the wheel-prize table (1..29) that paytable's rounds draw from.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelTableIndex : public Engine::Behaviour {
 public:
  // ---- set in the scene
  int32_t wheelTable = 1;
};

}  // namespace Poker::HalvoryWheel
