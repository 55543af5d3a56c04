/*
 * Serves a paytable whose bonus list is the scene's custom rows. Questions about the list itself
 * switch to those rows only for the overridden type, while a pay is decided by the stake first and
 * the type second. The custom rows are copied to plain ones on demand for callers that expect the
 * engine's row type.
 */
#include "poker/games/noxabel/NoxabelPaytable.h"

#include <algorithm>

namespace Poker::Noxabel {

const std::vector<PaytableValue>& NoxabelCustomPaytable::PlainCustomRows() const {
  // The sizes are compared first, since std::equal would otherwise read past the end of a shorter
  // plainRows_.
  const bool same = plainRows_.size() == customValues.size() &&
                    std::equal(customValues.begin(), customValues.end(), plainRows_.begin(),
                               [](const NoxabelPaytableValue& row, const PaytableValue& plain) {
                                 return static_cast<const PaytableValue&>(row) == plain;
                               });
  // Copies only the base part of each row, without the two bonus-level pays. A rebuild changes the
  // list behind references returned earlier.
  if (!same) plainRows_.assign(customValues.begin(), customValues.end());
  return plainRows_;
}

const std::vector<PaytableValue>& NoxabelCustomPaytable::GetValues(PaytableType ptType) const {
  return UsesCustomValues(ptType) ? PlainCustomRows() : Paytable::GetValues(ptType);
}

int NoxabelCustomPaytable::CountPayCats(PaytableType paytableType) const {
  return UsesCustomValues(paytableType) ? static_cast<int>(customValues.size()) : Paytable::CountPayCats(paytableType);
}

bool NoxabelCustomPaytable::ContainsCategory(HandResultType result, PaytableType paytableType) const {
  if (!UsesCustomValues(paytableType)) return Paytable::ContainsCategory(result, paytableType);
  return std::any_of(customValues.begin(), customValues.end(), [result](const NoxabelPaytableValue& row) { return row.eval == result; });
}

int NoxabelCustomPaytable::CalculateWinnings(HandResultType result, int stake, PaytableType paytableType,
                                             bool throwErrorOnNotFound) {
  // Comes before any test of the type. A result without a custom row pays 0 here, whatever
  // throwErrorOnNotFound says.
  if (stake >= 6) return CalcBonusWinnings(customValues, stake, result);
  // Naming the base class bypasses the override of GetValues, so the standard list is read even if
  // it is the overridden type.
  if (UsesCustomValues(paytableType)) return CalcWinnings(Paytable::GetValues(PaytableType::Standard), stake, 1, result);
  return Paytable::CalculateWinnings(result, stake, paytableType, throwErrorOnNotFound);
}

int NoxabelCustomPaytable::CalcBonusWinnings(const std::vector<NoxabelPaytableValue>& rows, int stake,
                                             HandResultType result) const {
  const auto row = std::find_if(rows.begin(), rows.end(), [result](const NoxabelPaytableValue& r) { return r.eval == result; });
  if (row == rows.end()) return 0;
  const auto orFive = [&](int32_t value) { return value == -1 ? row->betFactor * 5 : value; };
  // The two exact levels must be tested before the maximum: with a maximum of 5, that test would
  // catch 6 and 10 as well. An ordinary row worth 45 at five coins holds 54 and 90 for these
  // stakes.
  if (stake == 10) return orFive(row->bet10WinValue);
  if (stake == 6) return orFive(row->bet6WinValue);
  if (stake >= MaximumBetPerHand()) return orFive(row->maxBonus);
  return stake * row->betFactor;
}

}  // namespace Poker::Noxabel
