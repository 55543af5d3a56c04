#pragma once
// VornicBonusStreakTable: the streak table of the bonus-streak game: for a paytable family, a hand count and a
// final pay category, the multipliers a winning hand starts at its position (2, 4, 8, 10, 12: one a game).
//
// Layout: per game type, its categories (rows) and its column groups; a group holds one list per row and the
// (families, hand counts) it serves. 19 distinct lists, 33 families over 8 game types, 710 keys in all; keys are
// the family name, the hand count and the category name ("F0SF13FullHouse"). Only one game type's rows are put
// into a controller's map at a time (the active paytable's).
#include <string>
#include <unordered_map>
#include <vector>

#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::VornicBonusStreak {

class VornicBonusStreakTable {
 public:
  using Map = std::unordered_map<std::string, std::vector<int>>;

  static std::string Key(GameFamily family, int hands, HandResultType result);
  // The rows of that game type put into `into`; false (nothing added) for a type without rows.
  static bool Fill(GameType type, Map& into);
  // The families with rows at that hand count: the paytables a table of that type and count can offer.
  static std::vector<GameFamily> FamiliesWithRows(GameType type, int hands);

  // The table's size, for its own check: keys over every type, distinct lists and families.
  static int KeyCount();
  static int ListCount();
  static int FamilyCount();
};

}  // namespace Poker::VornicBonusStreak
