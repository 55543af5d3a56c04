// Vornic Bonus Streak's stated figures, exactly. A hand's multiplier in a game comes of that hand's earlier games
// alone, never of the cards it plays: in the long run its ten coins bring back the five-coin pay of the best hold
// times the mean multiplier, whose streak lists come with the chances the same hold gives each category.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "poker/games/vornicbonusstreak/VornicBonusStreakEventListener.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakScenes.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakTable.h"
#include "poker/trainer/returns/GameStake.h"
#include "poker/trainer/returns/OptimalReturn.h"
#include "poker/trainer/returns/PaytableReturn.h"

namespace Poker::VornicBonusStreak {

double StreakMeanMultiplier(const std::vector<std::pair<std::vector<int>, double>>& lists) {
  using State = std::array<int, 5>;  // positions 1 to 5
  std::map<State, double> chances = {{State{1, 1, 1, 1, 1}, 1.0}};
  double mean = 0;
  for (int game = 0; game < 400; ++game) {
    std::map<State, double> next;
    mean = 0;
    for (const auto& [state, chance] : chances) {
      mean += chance * state[0];  // the deal moves position 1 to play
      const State moved = {state[1], state[2], state[3], state[4], 1};
      double unlisted = 1;
      for (const auto& [list, p] : lists) {
        State after = moved;
        if (moved[0] > 1) {
          for (int& m : after) m = m > 1 ? VornicBonusStreakEventListener::kHighestMultiplier : 1;  // a win in a streak maxes it out
        } else {
          after.fill(1);
          std::copy(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(list.size(), after.size())), after.begin());
        }
        next[after] += chance * p;
        unlisted -= p;
      }
      next[moved] += chance * unlisted;
    }
    chances = std::move(next);
  }
  return mean;
}

Common::Stoplight::ExactFigures ExactFigures() {
  using namespace Common::Stoplight;
  OptimalReturn optimal;
  Common::Stoplight::ExactFigures figures;
  for (const GameType type : StreakGameTypes()) {
    VornicBonusStreakTable::Map map;
    if (!VornicBonusStreakTable::Fill(type, map)) continue;
    std::set<GameFamily> families;
    for (const int hands : kStreakHandCounts)
      for (const GameFamily family : StreakPaytables(type, hands)) families.insert(family);
    for (const GameFamily family : families) {
      const std::optional<HoldValues> pays = PaytableReturn::ValuesOf(family);
      const std::optional<GameStake> stake = GameStake::Of(family);
      if (!pays || !stake) continue;
      const double pay = optimal.Of(*pays, 10);  // the five-coin pays on the ten coins bet
      for (const int hands : kStreakHandCounts) {
        const auto offered = StreakPaytables(type, hands);
        if (std::find(offered.begin(), offered.end(), family) == offered.end()) continue;
        // Each list with the hands of the categories that start it, their chance under the hold for the pays.
        const auto streak = [&](HandResultType result) -> const std::vector<int>* {
          const auto found = map.find(VornicBonusStreakTable::Key(family, hands, result));
          return found != map.end() ? &found->second : nullptr;
        };
        std::vector<std::vector<int>> lists;
        std::vector<HoldValues> starting;
        for (const PaytableValue& row : stake->rows) {
          const std::vector<int>* list = streak(row.eval);
          if (list == nullptr || std::find(lists.begin(), lists.end(), *list) != lists.end()) continue;
          std::vector<double> starts = {0};  // category 0: no row
          for (const PaytableValue& other : stake->rows)
            starts.push_back(streak(other.eval) != nullptr && *streak(other.eval) == *list ? 1 : 0);
          lists.push_back(*list);
          starting.push_back(pays->Revalued(std::move(starts)));
        }
        const std::vector<double> chances = optimal.OfBestHold(*pays, starting);
        std::vector<std::pair<std::vector<int>, double>> chanced;
        for (size_t i = 0; i < lists.size(); ++i) chanced.emplace_back(lists[i], chances[i]);
        figures.push_back({family, 100 * pay * StreakMeanMultiplier(chanced), hands});
      }
    }
  }
  return figures;
}

}  // namespace Poker::VornicBonusStreak
