#pragma once
// HalvoryMorvaneScreenInterface: the hundred-hand multiplier table's screen: the twenty-five-hand multiplier
// table's, its See Pays opening the window with the click and nothing else.
#include "poker/games/tessaly/ComboHalvoryTessalyScreen.h"

namespace Games::Poker::MorvaneHalvory {

class HalvoryMorvaneScreenInterface : public Games::Poker::Tessaly::ComboHalvoryTessalyScreen {
 public:
  void SeePays() override;
};

}  // namespace Games::Poker::MorvaneHalvory
