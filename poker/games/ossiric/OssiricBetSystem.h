#pragma once
// OssiricBetSystem: the split bet with a bonus bet per hand, whose Bet One keeps the bet of the last round: each
// press raises it from where it stands (the hands one credit at a time to the maximum, then the bonus bets), and
// only a press on the complete bet starts again from one credit - unless Bet One deals a complete bet, when the
// press changes nothing. A raise the credits do not cover changes nothing. Every press hides the held marks.
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Ossiric {

class OssiricBetSystem : public InitialSplitBetBettingSystem {
 public:
  static OssiricBetSystem* Instance();
  void BetOneClicked() override;
};

}  // namespace Poker::Ossiric
