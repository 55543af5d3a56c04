#pragma once
// HalvoryStacksSideCatController: the side categories of the stacks game; between the end of a feature deal and
// the next wait for a deal every row shows its pay at the maximum bet times the awarded multiplier.
#include "poker/core/side/SideCats.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksSideCatController : public SideCatController {
 public:
  static HalvoryStacksSideCatController* Instance();
  void SetMultiplier(int multiplier);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::HalvoryPrennick
