#pragma once
// Halvory100EvalManager: the evaluator of the hundred-hand multiplier game. Beside the engine's answers it
// classifies hand 0's coming cards (Halvory100PreEvaluateDeal) and announces the category
// (Halvory100PreDealHandResult), with no callback and no beatable report: the real evaluation follows at the deal.
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Games::Poker::MorvaneHalvory {

class Halvory100EvalManager : public ::Poker::EvalManagerBehaviour {
 public:
  void PreEvaluateDeal(const ::Poker::EvaluationHand& hand);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
};

}  // namespace Games::Poker::MorvaneHalvory
