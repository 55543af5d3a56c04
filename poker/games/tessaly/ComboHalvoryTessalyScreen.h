#pragma once
// ComboHalvoryTessalyScreen: the twenty-five-hand multiplier table's screen: the free game's screen with the
// many-hand tables' two speeds on the turbo button.
#include "poker/games/halvory/HalvoryPlayInterfaceBehaviour.h"

namespace Games::Poker::Tessaly {

class ComboHalvoryTessalyScreen : public Halvory::HalvoryPlayInterfaceBehaviour {
 public:
  void ToggleTurbo() override { ToggleTwoSpeedTurbo(); }
  void SetInitialSpeed() override { SetInitialTwoSpeed(); }
};

}  // namespace Games::Poker::Tessaly
