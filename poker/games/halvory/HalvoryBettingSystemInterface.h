#pragma once
// HalvoryBettingSystemInterface: the free game's bet panel. It is the hands panel with one change: Bet Max costs
// every hand its multiplier coins too, so the button is usable only when the credits cover
// hands x (maximum bet + bonus + MultiplyMax). Connecting, testing, storing and activating are the hands panel's.
#include "poker/core/bets/BasicBetHandBettingSystemInterfaceBehaviour.h"

namespace Games::Poker::Halvory {

class HalvoryBettingSystemInterface : public ::Poker::BasicBetHandBettingSystemInterfaceBehaviour {
 public:
  int BetMaxCoinsPerHand() override;
};

}  // namespace Games::Poker::Halvory
