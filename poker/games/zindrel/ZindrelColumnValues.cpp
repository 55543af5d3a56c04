#include "poker/games/zindrel/ZindrelColumnValues.h"

#include "poker/trainer/returns/GameStake.h"
#include "poker/trainer/returns/PaytableReturn.h"

namespace Poker::Zindrel {

std::optional<Common::Stoplight::HoldValues> ZindrelColumnValues(GameFamily family, const ZindrelPaytableMultiplier& table,
                                                                 int column) {
  using Common::Stoplight::PaytableReturn;
  const std::optional<Common::Stoplight::GameStake> stake = Common::Stoplight::GameStake::Of(family);
  if (!stake) return std::nullopt;
  return PaytableReturn::ValuesOf(family, [&](HandResultType category) {
    // The first row of the category pays, as a round finds it.
    for (const PaytableValue& row : stake->rows)
      if (row.eval == category) return static_cast<double>(PaytableReturn::MaximumBetPay(row)) * table.GetMultiplier(category, column);
    return 0.0;
  });
}

}  // namespace Poker::Zindrel
