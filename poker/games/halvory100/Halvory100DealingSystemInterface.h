#pragma once
// Halvory100DealingSystemInterface: the free game's bet previews (the total bet counts the multiplier coins),
// logging the hands' bets before the coins are added.
#include "poker/games/halvory/HalvoryDealingSystemInterface.h"

namespace Games::Poker::MorvaneHalvory {

class Halvory100DealingSystemInterface : public Games::Poker::Halvory::HalvoryDealingSystemInterface {
 public:
  Halvory100DealingSystemInterface() { logHandsBet = true; }
};

}  // namespace Games::Poker::MorvaneHalvory
