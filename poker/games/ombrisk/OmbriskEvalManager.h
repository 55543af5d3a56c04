#pragma once
// OmbriskEvalManager: the colour game's evaluator. Its bonus table holds the six colour categories behind the
// ordinary category each one shadows (royal flush, straight flush, flush; black before red), so a one-suit hand
// meets its ordinary row first and only a mixed-suit hand of one colour reaches a colour row. In a deuces game
// both colour straight flushes stand ahead of the row three places above the straight flush (red first), which
// with the usual order is right behind the colour royals.
//
// The colour rows live only in the bonus list: a hand without an active bonus bet walks the standard table and
// can't reach one. Answers are the engine's (EvalManagerBehaviour::Evaluate over the chosen table).
//
// A bonus list without a colour row, or without the royal flush, straight flush or flush row a colour pair stands
// behind, still plays: the rows that can be placed are, each one left out is logged.
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Poker::Ombrisk {

class OmbriskEvalManager : public EvalManagerBehaviour {
 public:
  // The engine's tables, then the colour rows moved; the deal table from the deal list whenever the paytable has
  // a deal family.
  void CreateEvaluationTables() override;
  void SetupBonusEvalTable();
  // The paytable's standard family is a Deuces or Deuces Wild Bonus game.
  bool isDeucesGame() const;
};

}  // namespace Poker::Ombrisk
