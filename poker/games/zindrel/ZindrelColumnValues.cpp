#include "poker/games/zindrel/ZindrelColumnValues.h"

#include "poker/trainer/returns/PaytableReturn.h"

namespace Poker::Zindrel {

std::optional<Common::Stoplight::HoldValues> ZindrelColumnValues(GameFamily family, const ZindrelPaytableMultiplier& table,
                                                                 int column) {
  using Common::Stoplight::PaytableReturn;
  return PaytableReturn::ValuesOf(family, [&](HandResultType category) {
    return PaytableReturn::PlainPay(family, category) * table.GetMultiplier(category, column);
  });
}

}  // namespace Poker::Zindrel
