/*
 * Swaps the scene's own rows in for one paytable type. Each override first asks UsesCustomValues
 * and hands other types to the base.
 */
#include "poker/core/paytables/CustomPaytable.h"

namespace Poker {

const std::vector<PaytableValue>& CustomPaytable::GetValues(PaytableType ptType) const {
  return UsesCustomValues(ptType) ? customValues : Paytable::GetValues(ptType);
}

int CustomPaytable::CountPayCats(PaytableType paytableType) const {
  return UsesCustomValues(paytableType) ? static_cast<int>(customValues.size()) : Paytable::CountPayCats(paytableType);
}

bool CustomPaytable::ContainsCategory(HandResultType result, PaytableType paytableType) const {
  return UsesCustomValues(paytableType) ? HasRowFor(customValues, result)
                                        : Paytable::ContainsCategory(result, paytableType);
}

int CustomPaytable::CalculateWinnings(HandResultType result, int stake, PaytableType paytableType,
                                      bool throwErrorOnNotFound) {
  if (!UsesCustomValues(paytableType))
    return Paytable::CalculateWinnings(result, stake, paytableType, throwErrorOnNotFound);
  // A category absent from customValues pays 0, even if a built-in list has it. The modifier still
  // applies, and CalcWinnings is virtual, so a subclass's pay rule holds here too.
  return CalcWinnings(customValues, stake, GetModifier(stake, result), result);
}

}  // namespace Poker
