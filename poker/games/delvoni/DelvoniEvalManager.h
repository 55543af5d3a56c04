#pragma once
// DelvoniEvalManager: the evaluator of the stacked vertical-hands game. Besides the rows' requests it answers the
// columns' (DelvoniEvaluateHand): the first standard category of the active paytable that the five cards make, or
// Nothing. A column is never judged against the bonus or deal tables, and its answer sends none of the beatable,
// unbeatable or side-check reports that the rows' answers send. The callback runs within the broadcast.
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Poker::Delvoni {

class DelvoniEvalManager : public EvalManagerBehaviour {
 public:
  void VerticalEvaluate(const EvaluationHand& request);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Poker::Delvoni
