#pragma once
// Morvane_BettingSystemInterface: the many-hand games' bet panel: the hands panel, with Select Hands usable at
// every bet per hand (a player adds hands after raising the bet).
#include "poker/core/bets/BasicBetHandBettingSystemInterfaceBehaviour.h"

namespace Games::Poker::Morvane {

class Morvane_BettingSystemInterface : public ::Poker::BasicBetHandBettingSystemInterfaceBehaviour {
 public:
  bool TestBetButtons() override;
};

}  // namespace Games::Poker::Morvane
