#include "poker/games/viltaro/ViltaroEvalManager.h"

#include <algorithm>

#include "poker/games/viltaro/ViltaroBonus.h"

namespace Poker::Viltaro {

void ViltaroEvalManager::CreateEvaluationTables() {
  EvalManagerBehaviour::CreateEvaluationTables();
  // A rebuilt table has lost the inserted row.
  bonusCatInserted = false;
}

void ViltaroEvalManager::Evaluate(const EvaluationHand& H) {
  const ViltaroBonus* bonus = ViltaroBonus::GetInstance();
  if (!bonusCatInserted && bonus != nullptr && bonus->IsBonusActive() && bonus->insertBonusCategory) {
    // A paytable that lists the category itself has its row where its pays are; a second would never be read.
    const bool listed = std::any_of(EvaluationTable.begin(), EvaluationTable.end(),
                                    [bonus](const EvaluationTableEntry& row) { return row.Result == bonus->bonusCategory; });
    if (!listed) {
      const int at = std::clamp(bonus->bonusCategoryPosition, 0, static_cast<int>(EvaluationTable.size()));
      EvaluationTable.insert(EvaluationTable.begin() + at, EvaluationTableEntry(0, bonus->bonusCategory));
    }
    bonusCatInserted = true;
  }
  // A reading of a split hand gets its side-check report as every evaluation does; whether the hand can be beaten
  // the hand tells once, for the reading it is paid on.
  AnswerFromTable(EvaluationTable, H, dynamic_cast<const ViltaroReading*>(&H) == nullptr);
}

}  // namespace Poker::Viltaro
