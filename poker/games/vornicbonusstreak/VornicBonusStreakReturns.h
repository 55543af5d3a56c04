#pragma once
// VornicBonusStreakReturns: what the bonus-streak game returns at the full bet (5 + 5 coins a hand), computed exactly
// from its rules for a player who holds for the streaks as well as the pays.
//
// A hand's multiplier in a game comes of that hand's earlier games alone, never of the cards it plays, and every
// hand draws from a pack of its own: each hand is a place whose results start streaks (a listed category starts its
// list, or maxes out the one running), and a player who holds each deal alike plays at the mean multiplier that the
// chances of the lists give (StreakMeanMultiplier). EarnedMultiplierHolds finds the holds that make pay times that
// mean largest: on Jacks or Better a straight starts 2, 4, 8 where three of a kind starts 2, 4, so an open
// straight is held where the paytable holds a low pair. The stated figures (ExactFigures,
// VornicBonusStreakScenes.h) are these.
//
// A player who also follows the multipliers in play (holding for the pays under a 12, for a streak under none)
// gets a little more; that is left out, as the hands of a round share one hold and each plays its own streak.
#include <optional>
#include <vector>

#include "poker/games/vornic/VornicReturns.h"

namespace Poker::VornicBonusStreak {

class VornicBonusStreakReturns : public Vornic::VornicReturns {
 public:
  // The holds for the streaks; nothing too for a type without streaks.
  std::optional<Common::Stoplight::EarnedMultiplierHolds> Holds(GameType type, GameFamily family, int hands) override;
  // The list each of the family's categories starts at that hand count (none: empty), in the order its rows are
  // evaluated; empty for a type without streaks.
  static std::vector<std::vector<int>> ListsByRow(GameType type, GameFamily family, int hands);
};

}  // namespace Poker::VornicBonusStreak
