// Vornic Bonus Streak's stated figures, exactly: each paytable's return at each hand count to a player who holds
// for the streaks as well as the pays (VornicBonusStreakReturns), and the mean multiplier the streaks' chances give.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "poker/games/vornicbonusstreak/VornicBonusStreakEventListener.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakReturns.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakScenes.h"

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
  VornicBonusStreakReturns returns;
  Common::Stoplight::ExactFigures figures;
  // A family whose streaks are the same at two hand counts returns the same at both.
  std::map<std::pair<GameFamily, std::vector<std::vector<int>>>, double> found;
  for (const GameType type : StreakGameTypes()) {
    for (const int hands : kStreakHandCounts) {
      for (const GameFamily family : StreakPaytables(type, hands)) {
        const auto key = std::make_pair(family, VornicBonusStreakReturns::ListsByRow(type, family, hands));
        auto figure = found.find(key);
        if (figure == found.end()) {
          const std::optional<Common::Stoplight::EarnedMultiplierHolds> holds = returns.Holds(type, family, hands);
          if (!holds) continue;
          figure = found.emplace(key, VornicBonusStreakReturns::Percent(*holds)).first;
        }
        figures.push_back({family, figure->second, hands});
      }
    }
  }
  return figures;
}

}  // namespace Poker::VornicBonusStreak
