#include "poker/games/delvonihigh/DelvoniHighCustomPaytable.h"

namespace Poker::DelvoniHigh {

int DelvoniHighCustomPaytable::CalcWinnings(const std::vector<PaytableValue>& values, int stake, float payMod,
                                            HandResultType result) const {
  // The general table's fix flag is a scene choice; this game's bonus hands depend on the strict test always.
  return PayRule(values, stake, MaximumBetPerHand(), payMod, result, true);
}

}  // namespace Poker::DelvoniHigh
