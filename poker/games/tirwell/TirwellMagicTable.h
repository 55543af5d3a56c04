#pragma once
// TirwellMagicTable: the joker-count weights of one paytable, on that paytable's object. magicCardChance holds
// cumulative weights in ascending order, the index of an entry being a joker count (four entries: 0 to 3 jokers).
// A draw a in [0, last entry) gives the first index whose entry is at least a: index 0 takes c0 + 1 values, index
// i > 0 the values c(i-1) < a <= c(i). An empty table gives no jokers.
#include <vector>

#include "engine/core/Behaviour.h"

namespace Poker::Tirwell {

class TirwellMagicTable : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<int> magicCardChance;

  int CheckForMagicCard() const;
  // The joker count of a draw a (the rule above), for callers that choose a themselves.
  int CountFor(int a) const;
};

}  // namespace Poker::Tirwell
