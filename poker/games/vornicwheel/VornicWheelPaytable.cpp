/*
 * Turns a hand result and a stake into credits: the result's row is looked up, the stake picks one
 * of three pay branches, and two of them go on through the pay modifier and rounding.
 */
#include "poker/games/vornicwheel/VornicWheelPaytable.h"

#include <algorithm>
#include <cmath>

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/CreditMath.h"

namespace Poker::VornicWheel {

bool VornicWheelPaytable::IsBonusBet(int stake) {
  const BettingSystem* bets = BettingSystem::GetInstance();
  // The match is exact: a stake of another size, or no betting system, is no bonus bet.
  return bets != nullptr && stake == bets->GetMaximumBetPerHand(true);
}

int VornicWheelPaytable::CalcWinnings(const std::vector<PaytableValue>& vals, int stake, float payMod,
                                      HandResultType eval) const {
  const auto row = std::ranges::find(vals, eval, &PaytableValue::eval);
  if (row == vals.end()) return 0;
  const int max = MaximumBetPerHand();
  // A row that pays only its flat amount has no per-coin pay.
  const int64_t perCredit = std::max(row->betFactor, 0);
  int64_t amount;
  // With a pay of 9 and a maximum of 5, a stake of 3 gives 27 and a stake of 10 gives 45, unless
  // the flat amount applies.
  if (stake < max) {
    amount = int64_t{stake} * perCredit;
  } else if (row->maxBonus != -1 && (IsBonusBet(stake) || !row->maxBonusOnBonusBetOnly)) {
    // Returned before the pay modifier is applied.
    return row->maxBonus;
  } else {
    amount = perCredit * 5;
  }
  return CreditMath::FromReal(std::nearbyint(static_cast<float>(amount) * payMod));
}

}  // namespace Poker::VornicWheel
