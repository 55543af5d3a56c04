#pragma once
// CustomPaytable: a paytable whose scene can replace one of its lists with its own rows. With useCustomValues on,
// the list of overrideType is customValues for the lookups and the pay (no fallback to another list); every other
// type behaves as the base.
#include <vector>

#include "poker/core/paytables/Paytable.h"

namespace Poker {

class CustomPaytable : public Paytable {
 public:
  bool useCustomValues = false;
  PaytableType overrideType = PaytableType::Standard;
  std::vector<PaytableValue> customValues;

  const std::vector<PaytableValue>& GetValues(PaytableType ptType) const override;
  int CountPayCats(PaytableType paytableType) const override;
  bool ContainsCategory(HandResultType result, PaytableType paytableType) const override;
  int CalculateWinnings(HandResultType result, int stake, PaytableType paytableType,
                        bool throwErrorOnNotFound = true) override;

 protected:
  bool UsesCustomValues(PaytableType type) const { return useCustomValues && type == overrideType; }
};

}  // namespace Poker
