// Astravel's stated figures, exactly: each hand's win is paid times the token on it, and a token's value never
// depends on the cards, so the best hold is the plain game's and a paytable returns its plain figure times the
// tokens' mean value, paid on the 5 of the coins a hand stakes.
#include <optional>

#include "poker/games/astravel/AstravelBonusFeature.h"
#include "poker/games/astravel/AstravelScenes.h"
#include "poker/trainer/returns/PaytableReturns.h"

namespace Poker::Astravel {

double AstravelDrawChance(size_t value) {
  using F = AstravelBonusFeature;
  const double next = value + 1 < F::kThresholds.size() ? F::kThresholds[value + 1] : F::kDraws;
  return (next - F::kThresholds[value]) / F::kDraws;
}

Common::Stoplight::ExactFigures AstravelFigures(double meanMultiplier) {
  Common::Stoplight::ExactFigures figures;
  const double paidShare = static_cast<double>(kAstravelMaximumBet) / kAstravelFullBet;
  for (const GameFamily family : AstravelTableDesign().paytables)
    if (const std::optional<double> plain = Common::Stoplight::PaytableReturns::Percentage(family))
      figures.push_back({family, *plain * meanMultiplier * paidShare});
  return figures;
}

Common::Stoplight::ExactFigures ExactFigures() {
  double mean = 0;
  for (size_t i = 0; i < AstravelBonusFeature::kValues.size(); ++i) mean += AstravelDrawChance(i) * AstravelBonusFeature::kValues[i];
  return AstravelFigures(mean);
}

}  // namespace Poker::Astravel
