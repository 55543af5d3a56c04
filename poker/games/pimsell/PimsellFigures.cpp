// Pimsell's stated figures, exactly. The full bet is five coins on the draw and five on the deal of every hand: the
// draw bet returns the paytable's own figure (each hand draws hand 0's best hold), the deal bet what the deal rows
// pay a hand's five dealt cards, over every deal; the round returns the mean of the two.
#include <optional>
#include <vector>

#include "poker/core/cards/HandCategoryTable.h"
#include "poker/core/cards/PayCategories.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/pimsell/PimsellScenes.h"
#include "poker/trainer/returns/PaytableReturns.h"

namespace Poker::Pimsell {

Common::Stoplight::ExactFigures ExactFigures() {
  const std::vector<PaytableValue>& rows = *PimsellDealRows();
  std::vector<int> codes;
  for (const PaytableValue& row : rows) {
    bool unbeatable = false;
    codes.push_back(PayCategories::GetPCat(row.eval, unbeatable));
  }
  const int noWilds[] = {-1};
  const HandCategoryTable table(codes, noWilds, false);
  double paid = 0;
  for (uint32_t rank = 0; rank < table.HandCount(); ++rank) {
    const int row = table.FirstRowOfRank(rank);
    if (row != HandCategoryTable::NoRow)
      paid += Paytable::PayRule(rows, kCoinsPerHand, kCoinsPerHand, 1.f, rows[static_cast<size_t>(row)].eval, false);
  }
  const double deal = 100 * paid / (static_cast<double>(table.HandCount()) * kCoinsPerHand);
  Common::Stoplight::ExactFigures figures;
  for (const GameFamily family : PimsellPaytables())
    if (const std::optional<double> draw = Common::Stoplight::PaytableReturns::Percentage(family))
      figures.push_back({family, (*draw + deal) / 2});
  return figures;
}

}  // namespace Poker::Pimsell
