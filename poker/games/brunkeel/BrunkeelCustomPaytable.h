#pragma once
// BrunkeelCustomPaytable: every paytable of the free-games game. Beside its pays it carries the rules of the
// free games: the trigger chance of a bonus-bet round, the retrigger chance of a free game, the caps on free games
// and on one multiplier, and the two weight tables (how many free games a grant tops up to, and the multiplier
// step a grant adds). The constructor's values are the shipped rules; a scene may change them per paytable.
//
// Invariant the bonus queue relies on: every FreeGameWeights value lies in 1 .. 5 (five queue entries).
#include <vector>

#include "poker/core/paytables/CustomPaytable.h"

namespace Poker::Brunkeel {

class BrunkeelCustomPaytable : public CustomPaytable {
 public:
  // One weighted row: Value is drawn with the chance Weight / (the table's total weight).
  struct WeightEntry {
    int Value = 0;
    int Weight = 0;
  };

  // ---- set in the scene
  int InitialTriggerDenominator = 15;  // a bonus-bet round triggers with chance 1 / this
  int RetriggerPercentage = 12;        // chance in percent that a finished free game retriggers
  int MaxFreeGames = 25;
  int MaxMultiplier = 12;
  std::vector<WeightEntry> FreeGameWeights{{3, 15}, {4, 4}, {5, 1}};
  std::vector<WeightEntry> MultiplierWeights{{2, 38}, {3, 42}, {4, 10}, {5, 7}, {6, 1}, {8, 1}, {10, 1}};
};

}  // namespace Poker::Brunkeel
