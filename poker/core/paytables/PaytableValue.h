#pragma once
// PaytableValue: one paytable row. The pay rule (Paytable::CalcWinnings) reads it:
// - betFactor: credits paid per credit bet. -1 marks a row that pays only its flat maximum-bet amount (the
//   colour categories); such a row pays nothing below the maximum bet.
// - maxBonus: the flat credits paid instead in the maximum-bet branch of the rule, never multiplied; -1 for none.
// - maxBonusOnBonusBetOnly: the flat amount needs a stake above the maximum bet (the bonus bet made), on
//   paytables that use the strict maximum-bet test. Only rows set up in a scene use it.
// Rows are immutable once built; the built-in table shares its arrays between every paytable of a family.
#include <cstdint>

#include "poker/core/cards/HandResultType.h"

namespace Poker {

struct PaytableValue {
  constexpr PaytableValue() = default;
  constexpr PaytableValue(HandResultType eval, int32_t betFactor, int32_t maxBonus)
      : eval(eval), betFactor(betFactor), maxBonus(maxBonus) {}

  constexpr bool operator==(const PaytableValue&) const = default;

  HandResultType eval = HandResultType::RoyalFlush;
  int32_t betFactor = 0;
  int32_t maxBonus = -1;
  bool maxBonusOnBonusBetOnly = false;
};

}  // namespace Poker
