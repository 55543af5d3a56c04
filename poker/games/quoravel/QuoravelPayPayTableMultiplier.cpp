/*
 * Two linear searches over one paytable's rows, by pay category or by pair class; the returned
 * pointer aims into multiplierList and lasts only until that vector changes.
 */
#include "poker/games/quoravel/QuoravelPayPayTableMultiplier.h"

namespace Poker::Quoravel {

const QuoravelPayMultiplier* QuoravelPayPayTableMultiplier::RowFor(HandResultType hand) const {
  for (const QuoravelPayMultiplier& row : multiplierList) {
    if (row.Hand == hand) return &row;
  }
  return nullptr;
}

const QuoravelPayMultiplier* QuoravelPayPayTableMultiplier::RowFor(QuoravelPairClass pairClass) const {
  for (const QuoravelPayMultiplier& row : multiplierList) {
    if (row.ExtendedHand == pairClass) return &row;
  }
  return nullptr;
}

}  // namespace Poker::Quoravel
