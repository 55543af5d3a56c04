#pragma once
// Corlissa Poker's pay rule and evaluator. Up to half the maximum bet a category pays as on any table (stake
// times its pay, with the modifier); exactly at half the maximum it pays the row's maximum-bet bonus when it has
// one; above it, the amount the bonus paytable lists for that exact bet, unmodified.
//
// CorlissaCustomPaytable is the same rule on a paytable whose scene may replace one list with its own rows; it
// takes the rows' handling from CustomPaytable and only the rule from here, so the two never drift apart.
#include <vector>

#include "poker/core/paytables/CustomPaytable.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Poker::Corlissa {

class CorlissaPaytable : public Paytable {
 public:
  int CalcWinnings(const std::vector<PaytableValue>& values, int stake, float payMod,
                   HandResultType result) const override;

  // The rule for any rows at the maximum bet per hand the round engine names now.
  static int StagedPay(const std::vector<PaytableValue>& values, int stake, float payMod, HandResultType result);
};

class CorlissaCustomPaytable : public CustomPaytable {
 public:
  int CalcWinnings(const std::vector<PaytableValue>& values, int stake, float payMod,
                   HandResultType result) const override {
    return CorlissaPaytable::StagedPay(values, stake, payMod, result);
  }
};

// Four aces with a 2, 3 or 4 kicker end the round on the deal in Double Double Bonus while the bonus bet is on.
class CorlissaEvalManager : public EvalManagerBehaviour {
 public:
  int GetPCat(HandResultType category, bool& unbeatable) override;
};

}  // namespace Poker::Corlissa
