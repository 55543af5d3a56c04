#pragma once
// OssiricEval: the evaluator of the eights wheel game. Its tables are the engine's (the standard list, and the
// bonus list when the paytable has a bonus family; no deal table: the game never pays on the deal), except that
// the eights rows of the bonus list move to fixed places by the game type, each above the ordinary category that
// would otherwise take its hands - the places they take when they stand in front of a built-in bonus family, as
// the paytables' bonus insertions put them:
//
//   game type                       Three 8s  Full House w/ Three 8s  Four 8s  Five 8s
//   Jacks, BonusDeluxe                  8              4                 2        -
//   Bonus, DoubleBonus                 10              6                 2        -
//   DoubleDoubleBonus, TripleDouble    12              8                 2        -
//   Deuces                             12              8                 6        3
//   DeucesWildBonus                    14             11                 9        4
//   TripleBonus, JokerPoker, None   the list order stays
//
// Moves are made in that column order; a row the list lacks is skipped. The see-pays window is rebuilt from the
// moved table every time.
#include <vector>

#include "poker/core/cards/EvaluationTableEntry.h"
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Poker::Ossiric {

class OssiricEval : public EvalManagerBehaviour {
 public:
  static OssiricEval* Instance();
  const std::vector<EvaluationTableEntry>& EvalTable() const { return BonusEvaluationTable; }

  void CreateEvaluationTables() override;
  void ReorderBonusEvaluationTable();
  // Moves the first row of that category so that it stands at `index` once taken out; nothing without one.
  void InsertEvalInBonusTable(HandResultType eval, int index);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Ossiric
