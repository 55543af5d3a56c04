/*
 * Turns a GameType into its name through a table indexed by the enumerator's value.
 */
#include "poker/core/cards/GameType.h"

#include <array>
#include <string_view>

#include "poker/core/cards/EnumText.h"

namespace Poker {

namespace {
// The order must match the enum: value 3 reads "DoubleBonus", value 10 "None", and 11 falls
// outside and reads "11".
constexpr std::array<std::string_view, 11> kNames = {"Jacks",  "BonusDeluxe",     "Bonus",       "DoubleBonus",
                                                      "DoubleDoubleBonus", "TripleDoubleBonus", "Deuces",
                                                      "DeucesWildBonus",   "TripleBonus", "JokerPoker", "None"};
}  // namespace

std::string ToString(GameType type) { return NameOrNumber(kNames, static_cast<int>(type)); }

}  // namespace Poker
