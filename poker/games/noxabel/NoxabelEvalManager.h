#pragma once
// NoxabelEvalManager: the face-card game's evaluator. A hand at either bonus level walks the bonus table, built
// from the paytable's bonus list (the custom rows, in their order: the order decides between overlapping rows);
// any other hand the standard table. Its category codes are the engine's for the ordinary categories and the
// face-card codes for the 23 face-card categories; every other category (six-card, colour, extra-card) is code 0.
// Four aces with a 2, 3 or 4 kicker are unbeatable here, beside the two royal flushes: dealt, they end the round.
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Poker::Noxabel {

class NoxabelEvalManager : public EvalManagerBehaviour {
 public:
  static NoxabelEvalManager* Instance();
  // Results 58 to 79 and 85.
  static bool IsBonusEval(HandResultType result);

  void CreateEvaluationTables() override;
  int GetPCat(HandResultType category, bool& unbeatable) override;
  void SetupBonusEvalTable();
  bool IsDeucesGame() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Noxabel
