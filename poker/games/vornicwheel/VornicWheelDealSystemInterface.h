#pragma once
// VornicWheelDealSystemInterface: the multiplier wheel game's dealing view. Its bet previews are the standard
// ones, with the bet model's fixed bonus added once to the total and its bonus part while every hand carries the
// full bet with bonus.
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"

namespace Poker::VornicWheel {

class VornicWheelDealSystemInterface : public DealingSystemInterfaceBehaviour {
 public:
  void UpdateBetPreviews_Custom() override { StandardBetPreviews(); }
  int PreviewExtraBonus(int lowestWithBonus) override;
};

}  // namespace Poker::VornicWheel
