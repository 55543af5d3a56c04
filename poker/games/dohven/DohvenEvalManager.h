#pragma once
// DohvenEvalManager: the evaluator of the doubled pay-multiplier game. Beside the engine's answers it classifies
// hand 0's coming cards before the deal (DohvenRFPreCheck) and tells the dealing system whether they make an
// unbeatable royal flush (DohvenRFOnDeal).
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Games::Poker::Dohven {

class DohvenEvalManager : public ::Poker::EvalManagerBehaviour {
 public:
  // Fewer than five cards, or cards that make no category: no royal.
  void PreCheckForRF(const ::Poker::EvaluationHand& hand);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
};

}  // namespace Games::Poker::Dohven
