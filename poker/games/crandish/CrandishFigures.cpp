// Crandish's stated figures, exactly. At Bet Max a hand's ten credits bring back its own dealt pay (a dealt top
// award only once, as the draw's win) and the draw of the best of the three hands' deals, each from a pack of its
// own: summed over every deal, that is what each paytable returns.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "poker/core/cards/PokerFamilies.h"
#include "poker/games/crandish/CrandishHand.h"
#include "poker/games/crandish/CrandishScenes.h"
#include "poker/trainer/engine/Colex.h"
#include "poker/trainer/returns/DealtHandClasses.h"
#include "poker/trainer/returns/GameStake.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "poker/trainer/returns/SuitSymmetry.h"

namespace Poker::Crandish {

Common::Stoplight::ExactFigures ExactFigures() {
  using namespace Common::Stoplight;
  Common::Stoplight::ExactFigures figures;
  for (const GameFamily family : CrandishTableDesign().paytables) {
    const std::optional<HoldValues> values = PaytableReturn::ValuesOf(family);
    const std::optional<GameStake> stake = GameStake::Of(family);
    if (!values || !stake) continue;
    const GameType type = PokerFamilies::GetGameType(family);
    const DealtHandClasses classes(values->packSize(), SuitSymmetry::LargestGroupKeeping(*values));
    const double deals = static_cast<double>(Colex::Binomial(values->packSize(), 5));
    double dealtPays = 0;
    std::vector<std::pair<double, double>> best;  // a deal's best hold and its share of the deals
    for (const DealtHandClasses::Class& c : classes.classes()) {
      const int category = values->CategoryAt(Colex::SortedFive(c.hand.data()));
      const bool top = category > 0 && CrandishHand::IsTopAward(stake->rows[static_cast<size_t>(category - 1)].eval, type);
      if (!top) dealtPays += c.weight * values->HandValueAt(Colex::SortedFive(c.hand.data())) / deals;
      best.emplace_back(values->Best(c.hand), c.weight / deals);
    }
    // The best of three independent deals: a value's share is the chance that all three lie at or below it, less the
    // chance that all lie below.
    std::sort(best.begin(), best.end());
    double bestOfThree = 0, below = 0;
    for (const auto& [value, share] : best) {
      const double upTo = below + share;
      bestOfThree += value * (upTo * upTo * upTo - below * below * below);
      below = upTo;
    }
    figures.push_back({family, 100 * (dealtPays + bestOfThree) / 10});
  }
  return figures;
}

}  // namespace Poker::Crandish
