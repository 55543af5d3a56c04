#pragma once
// GameType: the ten kinds of poker game that the paytable families belong to (PokerFamilies maps them), and None
// for any value that is no family. The kind decides wild cards, display names and scene-name suffixes.
#include <cstdint>
#include <string>

namespace Poker {

enum class GameType : int32_t {
  Jacks = 0,
  BonusDeluxe = 1,
  Bonus = 2,
  DoubleBonus = 3,
  DoubleDoubleBonus = 4,
  TripleDoubleBonus = 5,
  Deuces = 6,
  DeucesWildBonus = 7,
  TripleBonus = 8,
  JokerPoker = 9,
  None = 10,
};

// The member's own name ("DoubleBonus"), for stored keys and table keys; the number in decimal for any other value.
std::string ToString(GameType type);

}  // namespace Poker
