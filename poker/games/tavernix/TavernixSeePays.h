#pragma once
// TavernixSeePays: the pays window of the ladder game: one lit column per bet of 1 to 5 coins, and past the fifth
// the full bet of 10 (the fifth column with the ladder feature's picture beside it). Moving between 10 and 5 is
// silent; every other step clicks.
#include "poker/core/views/BonusStakeSeePaysTable.h"

namespace Poker::Tavernix {

class TavernixSeePays : public BonusStakeSeePaysTable {
 public:
  static constexpr int kFeatureBet = 10;
};

}  // namespace Poker::Tavernix
