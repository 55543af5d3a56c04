#include "poker/games/zindrel/ZindrelColumnValues.h"

#include "poker/games/zindrel/ZindrelScenes.h"
#include "poker/trainer/returns/OptimalReturn.h"
#include "poker/trainer/returns/PaytableReturn.h"

namespace Poker::Zindrel {

std::optional<Common::Stoplight::HoldValues> ZindrelColumnValues(GameFamily family, const ZindrelPaytableMultiplier& table,
                                                                 int column) {
  using Common::Stoplight::PaytableReturn;
  return PaytableReturn::ValuesOf(family, [&](HandResultType category) {
    return PaytableReturn::PlainPay(family, category) * table.GetMultiplier(category, column);
  });
}

// The column is drawn at the deal and shown before the hold, whatever the cards, so a full-bet round returns the
// mean over the ten columns of the best holds under that column's pays, on the 5 of the 6 coins a hand stakes.
Common::Stoplight::ExactFigures ExactFigures() {
  Common::Stoplight::OptimalReturn returns;
  Common::Stoplight::ExactFigures figures;
  for (const GameFamily family : ZindrelFamilies()) {
    ZindrelPaytableMultiplier table;
    table.multiplyList = ZindrelMultiplierRows(family);
    double credits = 0;
    bool priced = true;
    for (int column = 0; column < ZindrelPaytableMultiplier::kColumns; ++column) {
      const std::optional<Common::Stoplight::HoldValues> values = ZindrelColumnValues(family, table, column);
      if (!values) priced = false;
      else credits += returns.Of(*values, 1);
    }
    if (priced) figures.push_back({family, credits / ZindrelPaytableMultiplier::kColumns / (kMaximumBet + kBonusBet) * 100});
  }
  return figures;
}

}  // namespace Poker::Zindrel
