#include "poker/games/halvorywheel/HalvoryWheelSideCatController.h"

#include "engine/core/InstanceSlot.h"

namespace Poker::HalvoryWheel {

HalvoryWheelSideCatController* HalvoryWheelSideCatController::_instance() {
  return Engine::InstanceSlot<HalvoryWheelSideCatController>::Get();
}

void HalvoryWheelSideCatController::Awake() { Engine::InstanceSlot<HalvoryWheelSideCatController>::Set(this); }

void HalvoryWheelSideCatController::OnDestroy() { Engine::InstanceSlot<HalvoryWheelSideCatController>::Release(this); }

void HalvoryWheelSideCatController::SetMultiplier(int multiplier) {
  for (const Engine::Ref<SideCat>& ref : sideCats) {
    if (SideCat* row = ref.Get()) row->SetMultiplier(multiplier);
  }
}

}  // namespace Poker::HalvoryWheel
