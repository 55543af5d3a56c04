// Vornic's stated figures, exactly. A hand's multiplier in a game is the one its own result earned in the game
// before, never one of the cards it plays: in the long run its ten coins bring back the five-coin pay of the best
// hold times the mean multiplier that hold's results earn for the next games, at each hand count.
#include <optional>
#include <vector>

#include "poker/games/vornic/VornicEventListener.h"
#include "poker/games/vornic/VornicScenes.h"
#include "poker/trainer/returns/GameStake.h"
#include "poker/trainer/returns/OptimalReturn.h"
#include "poker/trainer/returns/PaytableReturn.h"

namespace Poker::Vornic {

Common::Stoplight::ExactFigures ExactFigures() {
  using namespace Common::Stoplight;
  OptimalReturn optimal;
  Common::Stoplight::ExactFigures figures;
  for (const GameType type : VornicGameTypes()) {
    for (const GameFamily family : VornicPaytables(type)) {
      const std::optional<HoldValues> pays = PaytableReturn::ValuesOf(family);
      const std::optional<GameStake> stake = GameStake::Of(family);
      if (!pays || !stake) continue;
      // Per hand count, what each category earns over the plain 1 (no row earns nothing).
      std::vector<HoldValues> earned;
      for (const int hands : kVornicHandCounts) {
        std::vector<double> over = {0};
        for (const PaytableValue& row : stake->rows)
          over.push_back(VornicEventListener::TableMultiplier(type, family, hands, row.eval) - 1);
        earned.push_back(pays->Revalued(std::move(over)));
      }
      const std::vector<double> means = optimal.OfBestHold(*pays, earned);
      const double pay = optimal.Of(*pays, 10);  // the five-coin pays on the ten coins bet
      for (size_t h = 0; h < means.size(); ++h) figures.push_back({family, 100 * pay * (1 + means[h]), kVornicHandCounts[h]});
    }
  }
  return figures;
}

}  // namespace Poker::Vornic
