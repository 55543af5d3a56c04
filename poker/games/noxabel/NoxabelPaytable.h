#pragma once
// The face-card game's paytable. A bonus level (stake 6 or 10 on a hand) is paid from the custom rows, each of
// which carries its own pay for both stakes; stakes 1 to 5 are paid from the standard list even when the bonus
// list is asked for, so no face-card row ever pays without a bonus level. Every face-card pay comes from the
// scene's custom rows: no built-in family has one.
#include <cstdint>
#include <vector>

#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValue.h"

namespace Poker::Noxabel {

// A bonus-list row. -1 in either value pays betFactor x 5.
struct NoxabelPaytableValue : PaytableValue {
  NoxabelPaytableValue() = default;
  NoxabelPaytableValue(HandResultType eval, int32_t betFactor, int32_t maxBonus) : PaytableValue(eval, betFactor, maxBonus) {}
  NoxabelPaytableValue(HandResultType eval, int32_t betFactor, int32_t bet6, int32_t bet10)
      : PaytableValue(eval, betFactor, -1), bet6WinValue(bet6), bet10WinValue(bet10) {}

  int32_t bet6WinValue = -1;   // the first bonus level's pay
  int32_t bet10WinValue = -1;  // the second bonus level's pay
};

class NoxabelCustomPaytable : public Paytable {
 public:
  bool useCustomValues = false;
  PaytableType overrideType = PaytableType::Bonus;
  std::vector<NoxabelPaytableValue> customValues;

  const std::vector<PaytableValue>& GetValues(PaytableType ptType) const override;
  int CountPayCats(PaytableType paytableType) const override;
  bool ContainsCategory(HandResultType result, PaytableType paytableType) const override;
  // Stake 6 or more: the custom rows' bonus pay whatever the type; stakes 1 to 5 asked as the overridden list: the
  // standard list's pay at that stake; anything else the engine's.
  int CalculateWinnings(HandResultType result, int stake, PaytableType paytableType,
                        bool throwErrorOnNotFound = true) override;

  // ---- own virtual operation
  // The first row of the result (none: 0): stake 10 and stake 6 their own values, any other stake at or above the
  // maximum bet maxBonus, below it stake x betFactor; -1 anywhere means betFactor x 5. No modifier applies.
  virtual int CalcBonusWinnings(const std::vector<NoxabelPaytableValue>& rows, int stake, HandResultType result) const;

 protected:
  bool UsesCustomValues(PaytableType type) const { return useCustomValues && type == overrideType; }

 private:
  // The custom rows as plain rows, for the lists the evaluator and the windows read; kept in step with
  // customValues whenever a list is asked for.
  const std::vector<PaytableValue>& PlainCustomRows() const;
  mutable std::vector<PaytableValue> plainRows_;
};

}  // namespace Poker::Noxabel
