// Quibben's stated figures, exactly: Astravel's table, whose tokens take a new value at every move by the uniform
// draw of the token values. A token still lands on the deals Astravel's do and multiplies the same hands, so a
// paytable returns its plain figure times the mean value of a moved token over those deals, paid on the 5 of the
// coins a hand stakes.
#include "poker/games/astravel/AstravelBonusFeature.h"
#include "poker/games/astravel/AstravelScenes.h"
#include "poker/games/quibben/QuibbenScenes.h"

namespace Poker::Quibben {

Common::Stoplight::ExactFigures ExactFigures() {
  using Astravel::AstravelBonusFeature;
  double uniform = 0;
  for (size_t i = 1; i < AstravelBonusFeature::kValues.size(); ++i)
    uniform += AstravelBonusFeature::kValues[i] / static_cast<double>(AstravelBonusFeature::kValues.size() - 1);
  const double none = Astravel::AstravelDrawChance(0);
  return Astravel::AstravelFigures(none * AstravelBonusFeature::kValues[0] + (1 - none) * uniform);
}

}  // namespace Poker::Quibben
