#pragma once
// BrondelSplitBettingSystem: the split bet of the side-category game. Each hand takes up to five coins and, as a
// sixth, the side coin that switches that hand to the paytable's bonus rows (the side fours). The hold-advice
// light is asked for the side rows only once every hand carries its side coin.
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Brondel {

class BrondelSplitBettingSystem : public SplitBetBettingSystem {
 public:
  // Hand 0 carries its side coin (the hands' side coins form a prefix like their bets).
  bool IsBonusBetActive() override;
  using SplitBetBettingSystem::IsBonusBetActive;
  // Every hand at the maximum but not every one with its side coin: the light advises on the standard rows.
  void LookForNonBonusStopLight(bool value) override;
};

}  // namespace Poker::Brondel
