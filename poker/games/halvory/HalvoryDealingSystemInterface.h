#pragma once
// HalvoryDealingSystemInterface: the bet previews count the multiplier coins in the total bet (what the deal
// takes), while the paytable previews stay at the hands' ordinary bets.
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"

namespace Games::Poker::Halvory {

class HalvoryDealingSystemInterface : public ::Poker::DealingSystemInterfaceBehaviour {
 public:
  // Log the hands' bets before the coins are added (the hundred-hand game's record of its previews).
  bool logHandsBet = false;

  void UpdateBetPreviews_Custom() override;
};

}  // namespace Games::Poker::Halvory
