// Vornic's stated figures, exactly: each paytable's return at each hand count to a player who holds for the
// next-hand multipliers as well as the pays (VornicReturns).
#include <optional>

#include "poker/games/vornic/VornicReturns.h"
#include "poker/games/vornic/VornicScenes.h"

namespace Poker::Vornic {

Common::Stoplight::ExactFigures ExactFigures() {
  VornicReturns returns;
  Common::Stoplight::ExactFigures figures;
  for (const GameType type : VornicGameTypes())
    for (const GameFamily family : VornicPaytables(type))
      for (const int hands : kVornicHandCounts)
        if (const std::optional<Common::Stoplight::EarnedMultiplierHolds> holds = returns.Holds(type, family, hands))
          figures.push_back({family, VornicReturns::Percent(*holds), hands});
  return figures;
}

}  // namespace Poker::Vornic
