#include "poker/games/halvorywheel/HalvoryWheelSideCatController.h"

#include "engine/core/InstanceSlot.h"

namespace Poker::HalvoryWheel {

HalvoryWheelSideCatController* HalvoryWheelSideCatController::_instance() {
  return Engine::InstanceSlot<HalvoryWheelSideCatController>::Get();
}

void HalvoryWheelSideCatController::Awake() { Engine::InstanceSlot<HalvoryWheelSideCatController>::Set(this); }

void HalvoryWheelSideCatController::OnDestroy() { Engine::InstanceSlot<HalvoryWheelSideCatController>::Release(this); }

void HalvoryWheelSideCatController::SetMultiplier(int multiplier) {
  // Back at one, the rows follow the bet again as they do between features (a bet below the maximum shows its
  // own pays, not the maximum's).
  if (multiplier <= 1) {
    OnBetChanged();
    return;
  }
  for (const Engine::Ref<SideCat>& ref : sideCats) {
    if (SideCat* row = ref.Get()) row->SetMultiplier(multiplier);
  }
}

}  // namespace Poker::HalvoryWheel
