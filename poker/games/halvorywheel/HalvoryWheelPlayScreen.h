#pragma once
// HalvoryWheelPlayScreen: the free game's table screen (four speeds, turbo the fourth) whose bet label shows the
// bet model's total bet, multiplier coins included, as a plain number.
#include "poker/games/halvory/HalvoryPlayInterfaceBehaviour.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelPlayScreen : public Games::Poker::Halvory::HalvoryPlayInterfaceBehaviour {
 public:
  void SetTotalBet(const std::string& ignored) override;
};

}  // namespace Poker::HalvoryWheel
