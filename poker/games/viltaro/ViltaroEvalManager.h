#pragma once
// ViltaroEvalManager: the split-card game's evaluator. While the bonus is on it adds the bonus category (a five of
// a kind, which only a split can make) to the standard evaluation table at ViltaroBonus's position, so a hand's six
// cards are read against it before the four of a kind that five alike also make. Every request is answered from
// the standard table, with the bonus on or off: the bonus pays come from the bonus stake, not another table.
//
// The row is inserted again whenever the table is rebuilt (a paytable change); the position is kept within the
// table, and a paytable that lists the category itself (the game's own do, for its pays) gets no second row.
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Poker::Viltaro {

// One of a split hand's six readings. It is answered with its side-check report (BrondelEvaluationComplete), as
// every evaluation is, but without the messages that tell the deal whether the dealt hand can be beaten
// (BeatableHandDealt, UnbeatableHandDealt): a deal listens for the first of them, and a reading is not the hand's
// result. The hand sends them once, for the reading it is paid on.
class ViltaroReading : public EvaluationHand {};

class ViltaroEvalManager : public EvalManagerBehaviour {
 public:
  bool bonusCatInserted = false;

  void CreateEvaluationTables() override;
  void Evaluate(const EvaluationHand& H) override;
  using EvalManagerBehaviour::Evaluate;

 protected:
  void Start() override { bonusCatInserted = false; }
};

}  // namespace Poker::Viltaro
