#pragma once
// LutteramBettingSystemInterface: the dice game's bet panel (Select Hands, Bet Per Hand, Bet Max). Unlike the
// engine's panel, Select Hands stays usable whatever the bet per hand: the credits alone switch it off (below 1).
#include "poker/core/bets/BasicBetHandBettingSystemInterfaceBehaviour.h"

namespace Poker::Lutteram {

class LutteramBettingSystemInterface : public BasicBetHandBettingSystemInterfaceBehaviour {
 public:
  bool TestBetButtons() override;
};

}  // namespace Poker::Lutteram
