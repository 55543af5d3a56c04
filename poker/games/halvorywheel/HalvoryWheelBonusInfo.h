#pragma once
// HalvoryWheelBonusInfo: a placeholder component on the feature's information panel; placing a bonus value does
// nothing.
#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelBonusInfo : public Engine::Behaviour {
 public:
  void AssignBonusValue(Engine::RectTransform* target) { (void)target; }
};

}  // namespace Poker::HalvoryWheel
