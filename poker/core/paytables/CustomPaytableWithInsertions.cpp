/*
 * Loads the built-in rows, puts the scene's insertions ahead of them and prices the result with
 * the strict maximum-bet test.
 */
#include "poker/core/paytables/CustomPaytableWithInsertions.h"

namespace Poker {

void CustomPaytableWithInsertions::SetValues() {
  // Insertions go in only after a fresh take has replaced the list, so a repeated SetValues
  // doesn't stack them twice.
  if (TakeBuiltInRows(family, paytableValues))
    AddPaytableInsertionsToPaytableValues(paytableValues, standardPaytableInsertions);
  if (useDealFamily && TakeBuiltInRows(dealFamily, dealPaytableValues))
    AddPaytableInsertionsToPaytableValues(dealPaytableValues, dealPaytableInsertions);
  if (useBonusFamily && TakeBuiltInRows(bonusFamily, bonusPaytableValues))
    AddPaytableInsertionsToPaytableValues(bonusPaytableValues, bonusPaytableInsertions);
}

int CustomPaytableWithInsertions::CalcWinnings(const std::vector<PaytableValue>& vals, int stake, float payMod,
                                               HandResultType eval) const {
  // At a maximum of 5, a stake of 5 on a row reserving its flat amount pays 5 x betFactor before
  // the modifier.
  return PayRule(vals, stake, MaximumBetPerHand(), payMod, eval, /*strictMaxBet=*/true);
}

void CustomPaytableWithInsertions::AddPaytableInsertionsToPaytableValues(PaytableRows& paytableVals,
                                                                         const std::vector<PaytableValue>& insertions) {
  if (insertions.empty()) return;
  auto rows = std::make_shared<std::vector<PaytableValue>>(insertions);
  const std::vector<PaytableValue>& old = RowsOf(paytableVals);
  // The old rows are copied before the assignment below, which may free the array that old refers
  // to.
  rows->insert(rows->end(), old.begin(), old.end());
  paytableVals = std::move(rows);
}

}  // namespace Poker
