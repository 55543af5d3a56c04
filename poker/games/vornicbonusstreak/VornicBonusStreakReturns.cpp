/*
 * Builds the input for a hold calculation that weighs streaks as well as pays. ListsByRow gives
 * each paytable row its streak list; Holds merges equal lists, values each hold by its chance of
 * starting each one, and hands over the pays, those chances and a function from chances to mean
 * multiplier.
 */
#include "poker/games/vornicbonusstreak/VornicBonusStreakReturns.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "poker/games/vornicbonusstreak/VornicBonusStreakScenes.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakTable.h"
#include "poker/trainer/returns/GameStake.h"

namespace Poker::VornicBonusStreak {

using Common::Stoplight::EarnedMultiplierHolds;
using Common::Stoplight::HoldValues;

std::vector<std::vector<int>> VornicBonusStreakReturns::ListsByRow(GameType type, GameFamily family, int hands) {
  VornicBonusStreakTable::Map map;
  std::vector<std::vector<int>> lists;
  const std::optional<Common::Stoplight::GameStake> stake = Common::Stoplight::GameStake::Of(family);
  if (!VornicBonusStreakTable::Fill(type, map) || !stake) return lists;
  for (const PaytableValue& row : stake->rows) {
    // One entry is added per row, an empty one for a row without a streak, because Holds reads the
    // result by row index. A wholly empty result means the table or the stake was not available.
    const auto found = map.find(VornicBonusStreakTable::Key(family, hands, row.eval));
    lists.push_back(found != map.end() ? found->second : std::vector<int>{});
  }
  return lists;
}

std::optional<EarnedMultiplierHolds> VornicBonusStreakReturns::Holds(GameType type, GameFamily family, int hands) {
  const std::optional<Common::Stoplight::GameStake> stake = Common::Stoplight::GameStake::Of(family);
  const std::vector<std::vector<int>> byRow = ListsByRow(type, family, hands);
  if (!stake || byRow.empty()) return std::nullopt;
  // Each list once, with the hands of the categories that start it.
  std::vector<std::vector<int>> lists;
  std::vector<HoldValues> starts;
  for (const std::vector<int>& list : byRow) {
    // Rows sharing a list count as one start: rows with {2,4}, {2,4} and {} leave a single entry.
    if (list.empty() || std::find(lists.begin(), lists.end(), list) != lists.end()) continue;
    std::optional<HoldValues> starting = families_.ValuesOf(family, [&](HandResultType result) {
      // Paying 1 for results that start this list and 0 for others makes a hold's expected value
      // its chance of starting it.
      for (size_t row = 0; row < stake->rows.size(); ++row)
        if (stake->rows[row].eval == result) return byRow[row] == list ? 1.0 : 0.0;
      return 0.0;
    });
    if (!starting) return std::nullopt;
    lists.push_back(list);
    starts.push_back(std::move(*starting));
  }
  std::optional<HoldValues> pays = families_.ValuesOf(family);
  if (!pays) return std::nullopt;
  // The lists are captured by copy since the function outlives this call; chances[i] belongs to
  // lists[i], so lists and starts must grow together.
  return EarnedMultiplierHolds(std::move(*pays), std::move(starts), [lists](const std::vector<double>& chances) {
    std::vector<std::pair<std::vector<int>, double>> chanced;
    for (size_t i = 0; i < lists.size(); ++i) chanced.emplace_back(lists[i], chances[i]);
    return StreakMeanMultiplier(chanced);
  }, returns_);
}

}  // namespace Poker::VornicBonusStreak
