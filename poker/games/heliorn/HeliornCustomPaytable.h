#pragma once
// The Heliorn paytable, evaluator and rate text.
//
// HeliornCustomPaytable carries the feature's trigger numbers (a draw from [0, bonusMaximum) below bonusTrigger
// starts a feature round) and pays every result as if at most five credits were bet: the upper half of the
// maximum bet buys the feature, not higher pays. Its rule is the engine's, measured against half the maximum:
// stakes below half pay stake x betFactor, half and above 5 x betFactor or the row's flat maxBonus (at exactly
// half only when the row does not reserve it for the bonus bet). A product that is not a finite number pays 0.
//
// HeliornEvalManagerBehaviour makes a dealt four aces with a 2, 3 or 4 unbeatable (paid on the deal) in Triple
// Double Bonus paytables. HeliornFeaturePercentageRate writes the help's sentence with the feature's average rate
// for the active paytable's game type.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/CustomPaytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Poker {
class Hand;
}

namespace Poker::Heliorn {

class HeliornCustomPaytable : public CustomPaytable {
 public:
  int bonusTrigger = 0;
  int bonusMaximum = 1;

  int CalcWinnings(const std::vector<PaytableValue>& vals, int stake, float payMod, HandResultType eval) const override;
};

class HeliornEvalManagerBehaviour : public EvalManagerBehaviour {
 public:
  static HeliornEvalManagerBehaviour* Instance();

  int GetPCat(HandResultType category, bool& unbeatable) override;
  // The first category of the standard table the cards make, told to the hand's callback (Nothing when none).
  void GetHandEvaluation(const EvaluationHand& hand);
  HandResultType GetHandEvaluation(Hand& hand);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class HeliornFeaturePercentageRate : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> text;

  static std::string RateText(GameType type);
  static std::string Sentence(GameType type);
  void OnPaytableSet(Paytable* paytable);

 protected:
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
};

}  // namespace Poker::Heliorn
