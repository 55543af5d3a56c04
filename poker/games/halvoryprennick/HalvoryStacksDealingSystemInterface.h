#pragma once
// HalvoryStacksDealingSystemInterface: the dealing view of the stacks game; hiding every hand indicator also
// reaches the bonus hands, in play or not.
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksDealingSystemInterface : public DealingSystemInterfaceBehaviour {
 public:
  void HideAllHandIndicators() override;
};

}  // namespace Poker::HalvoryPrennick
