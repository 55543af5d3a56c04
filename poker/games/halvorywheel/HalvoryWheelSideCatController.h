#pragma once
// HalvoryWheelSideCatController: the side-category panel of the HalvoryWheel game; after a multiplier's reveal
// its rows show the maximum bet's pays times the multiplier until the round ends; at one they follow the bet.
#include "poker/core/side/SideCats.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelSideCatController : public SideCatController {
 public:
  static HalvoryWheelSideCatController* _instance();
  void SetMultiplier(int multiplier);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::HalvoryWheel
