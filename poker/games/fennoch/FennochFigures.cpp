// Fennoch's stated figures, exactly. At the full bet the banks multiply a round's three hands by their summed
// multipliers, fixed before its cards are dealt, so the best hold is the plain game's and the game returns the plain
// figure times the long-run mean of the summed multipliers over the hands, paid on 5 of the 10 coins a hand stakes.
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "poker/core/cards/PokerFamilies.h"
#include "poker/games/fennoch/FennochMultiplier.h"
#include "poker/games/fennoch/FennochScenes.h"
#include "poker/trainer/engine/Colex.h"
#include "poker/trainer/returns/DealtHandClasses.h"
#include "poker/trainer/returns/OptimalReturn.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "poker/trainer/returns/PaytableReturns.h"
#include "poker/trainer/returns/SuitSymmetry.h"

namespace Poker::Fennoch {

std::vector<double> PointChances(GameFamily family, const FennochMultiplier& rules, Common::Stoplight::OptimalReturn& returns) {
  using namespace Common::Stoplight;
  // A paid result's points by the family's own evaluation (a pay of 1 + its points marks it paid).
  const std::optional<HoldValues> values =
      PaytableReturn::ValuesOf(family, [&](HandResultType category) { return 1.0 + rules.getAccumulationMultiplier(category); });
  if (!values) return {};
  const bool deuces = PokerFamilies::IsDeucesGame(family);
  std::vector<double> chances(16, 0.0);
  const DealtHandClasses& classes = returns.ClassesFor(values->packSize(), SuitSymmetry::LargestGroupKeeping(*values));
  for (const DealtHandClasses::Class& dealt : classes.classes()) {
    const auto& h = dealt.hand;
    const double paid = values->HandValue(h[0], h[1], h[2], h[3], h[4]);
    std::array<int, 5> ranks{};
    for (size_t i = 0; i < ranks.size(); ++i) ranks[i] = h[i] % 13;
    const int points = paid > 0 ? static_cast<int>(paid) - 1 : rules.DealtPoints(HandResultType::Nothing, deuces, ranks);
    chances.at(static_cast<size_t>(points)) += dealt.weight;
  }
  for (double& c : chances) c /= static_cast<double>(Colex::Binomial(values->packSize(), 5));
  return chances;
}

Common::Stoplight::ExactFigures ExactFigures() {
  Common::Stoplight::OptimalReturn returns;
  Common::Stoplight::ExactFigures figures;
  const auto tables = FennochMultiplierTables();
  // Families of one weight row and one count of points share their banks' long run.
  std::map<std::pair<std::array<int, FennochMultiplier::kRows>, std::vector<double>>, double> means;
  for (const auto& tab : FennochChooser().tabs) {
    for (const auto& variant : tab.variants) {
      for (const GameFamily family : FennochFamiliesOf(variant.family)) {
        const auto rules = tables.find(static_cast<int>(family));
        const std::optional<double> plain = Common::Stoplight::PaytableReturns::Percentage(family);
        if (rules == tables.end() || !plain) continue;
        const std::vector<double> chances = PointChances(family, rules->second, returns);
        if (chances.empty()) continue;
        const auto key = std::make_pair(rules->second.distributionWeights, chances);
        if (!means.contains(key)) means[key] = MeanRoundMultiplier(rules->second, chances, kHands);
        // A hand stakes its bonus coins too, and is paid at its five.
        figures.push_back({family, *plain * means[key] / kHands * kMaximumBet / (kMaximumBet + kBonusBet)});
      }
    }
  }
  return figures;
}

}  // namespace Poker::Fennoch
