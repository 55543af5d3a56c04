// Super Glendor's stated figures, exactly: good play at the full bet of 6 a hand, on what that bet pays (the bonus
// coin's fours at their flat full-bet amounts), each paytable's every deal held at its best hold.
#include <optional>

#include "poker/core/paytables/Paytable.h"
#include "poker/games/superglendor/SuperGlendorScenes.h"
#include "poker/trainer/returns/OptimalReturn.h"
#include "poker/trainer/returns/PaytableReturn.h"

namespace Poker::SuperGlendor {

Common::Stoplight::ExactFigures FullBetFigures(const Common::Core::UI::GameMenuDesign& chooser,
                                               const std::function<Table::TableDesign(GameType)>& design,
                                               const FullBetPays& pays) {
  Common::Stoplight::OptimalReturn optimal;
  Common::Stoplight::ExactFigures figures;
  constexpr int kFullBet = kMaximumBet + kBonusCoin;
  for (const auto& tab : chooser.tabs)
    for (const auto& variant : tab.variants)
      for (const GameFamily family : design(variant.family).paytables) {
        const auto values = Common::Stoplight::PaytableReturn::ValuesOf(
            family, [&](HandResultType category) { return pays(family, category); });
        if (values) figures.push_back({family, optimal.Of(*values, kFullBet) * 100});
      }
  return figures;
}

Common::Stoplight::ExactFigures ExactFigures() {
  return FullBetFigures(SuperGlendorChooser(), [](GameType type) { return SuperGlendorTableDesign(type); },
                        [](GameFamily family, HandResultType category) {
                          return static_cast<double>(Paytable::PayRule(BonusCoinRows(family), kMaximumBet + kBonusCoin,
                                                                       kMaximumBet, 1.f, category, true));
                        });
}

}  // namespace Poker::SuperGlendor
