#pragma once
// DelvoniHighBonusHand: one hand of the stack. Out of play (its object inactive) it wins nothing and holds no
// result, so the round's totals never count a hand the player did not see.
#include "poker/games/delvonihigh/DelvoniHighHand.h"

namespace Poker::DelvoniHigh {

class DelvoniHighBonusHand : public DelvoniHighHand {
 protected:
  void OnDisable() override;
};

}  // namespace Poker::DelvoniHigh
