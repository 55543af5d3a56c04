#include "poker/games/skarnet/SkarnetCustomPaytable.h"

namespace Poker::Skarnet {

int SkarnetCustomPaytable::CalcWinnings(const std::vector<PaytableValue>& vals, int stake, float payMod,
                                        HandResultType eval) const {
  // The lenient test (stake >= maximum) never looks at a row's bonus-bet-only mark.
  return PayRule(vals, stake, MaximumBetPerHand(), payMod, eval, false);
}

}  // namespace Poker::Skarnet
