#pragma once
// FendrixDeluxeEvalManager: the deluxe wheel game's evaluator. In the deuces games (Deuces, Deuces Wild Bonus)
// the bonus round is evaluated against its own paytable (bonusPaytable, a scene value) with no wild card; the
// game's paytable comes back when the round is over. Other games keep their paytable and wild rule throughout.
// Only the evaluator's own tables switch: the game's active paytable, its pays panel and bets are not touched.
#include "engine/core/Ref.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxeEvalManager : public EvalManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Paytable> bonusPaytable;

  // ---- state
  Engine::Ref<Paytable> normalPaytable;
  bool isBonusRound = false;

  static FendrixDeluxeEvalManager* Instance();

  // While isBonusRound no card is wild, whatever the hand asked for.
  void Evaluate(const EvaluationHand& H) override;
  using EvalManagerBehaviour::Evaluate;
  void OnBonusEnabled();
  void OnBonusComplete();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  EvaluationHand unwild_;  // reused: a hundred-hand round asks a hundred times
};

}  // namespace Poker::FendrixDeluxe
