/*
 * Gives each GameFamily value its text by position: the table holds the names in enumerator order,
 * and ToString looks the value up there through NameOrNumber. Value 0 reads "F0SF1" and value 7
 * "F10SF3". The order is not alphabetical, with "F0SF0" at position 41, so sorting the table or
 * inserting a name in the middle would shift the text of the entries behind it. A new enumerator
 * needs its name at the matching position. The array size is fixed by kGameFamilyCount: one name
 * too many does not compile, but a missing one compiles and leaves the last entry empty.
 */
#include "poker/core/cards/GameFamily.h"

#include <array>
#include <string_view>

#include "poker/core/cards/EnumText.h"

namespace Poker {

namespace {
// By value.
constexpr std::array<std::string_view, kGameFamilyCount> kNames = {
    "F0SF1",        "F0SF2",     "F0SF3",        "F0SF4",        "F10SF0",       "F10SF1",       "F10SF2",
    "F10SF3",       "F10SF4",    "F1SF0",        "F1SF1",        "F1SF2",        "F2SF0",        "F2SF1",
    "F2SF2",        "F2SF3",     "F2SF4",        "F3SF0",        "F3SF1",        "F3SF2",        "F3SF3",
    "F3SF4",        "F4SF0",     "F4SF1",        "F4SF2",        "F4SF3",        "F4SF4",        "F7SF0",
    "F7SF1",        "F7SF2",     "F7SF3",        "F7SF4",        "F9SF0",        "F9SF1",        "F9SF2",
    "F9SF3",        "F9SF4",     "F9SF5",        "F9SF8",        "F9SF9",        "F3SF9",        "F0SF0",
    "F112SF1",      "F112SF2",   "F112SF0",      "F170SF0",      "F170SF3",      "F171SF0",      "F171SF1",
    "F173SF1",      "F173SF2",   "F174SF1",      "F174SF2",      "F177SF1",      "F177SF2",      "F17112SF1",
    "F17112SF2",    "F17112SF3", "F181SF0",      "F181SF1",      "F181SF2",      "F1810SF0",     "F1810SF1",
    "F1810SF2",     "F182SF1",   "F182SF2",      "F182SF3",      "F182SF4",      "F183SF1",      "F183SF2",
    "F183SF3",      "F184SF1",   "F184SF2",      "F184SF3",      "F184SF4",      "F187SF0",      "F187SF1",
    "F187SF2",      "F189SF1",   "F189SF2",      "F189SF3",      "F189SF4",      "F0SF5",        "F1SF10",
    "F1SF11",       "F4SF6",     "F7SF5",        "F2SF5",        "F3SF11",       "F3SF8",        "F9SF13",
    "F9SF14",       "F9SF15",    "F10SF5",       "F9SF6",        "F4SF222",      "F9SF7",        "F3SF6",
    "F9SF11",       "F3SF7",     "F4SF5",        "F200SF1",      "F200SF3",      "F200SF4",      "F200SF5",
    "F201SF1",      "F201SF2",   "F201SF200",    "F202SF1",      "F202SF2",      "F202SF3",      "F209SF3",
    "F209SF5",      "F209SF6",   "F207SF1",      "F207SF2",      "F207SF3",      "F207SF4",      "F203SF2",
    "F203SF3",      "F203SF7",   "F203SF700",    "F204SF200",    "F204SF3",      "F204SF4",      "F204SF5",
    "F2SF200",      "F1SF200",   "F9SF300",      "F10SF200",     "F3SF200",      "F0SF200",      "F4SF200",
    "F3SF300",      "F4SF300",   "F10SF300",     "F189SF7",      "F1810SF4",     "F183SF4",      "F184SF5",
    "F187SF3",      "F187SF4",   "F1810SF3",     "F204SF2",      "F114SF0",      "F114SF1",      "F114SF2",
    "F114SF3",      "F114SF4",   "F7SF0_400800", "F7SF2_400800", "F7SF3_400800", "F9SF500",      "F4SF400",
    "F7SF1_400800", "F8SF0",     "F8SF1",        "F8SF2",        "F8SF3",        "F8SF4",        "F8SF5",
    "F8SF6",        "F8SF7",     "F8SF8",        "F8SF9",        "F8SF10",       "F2SF300",      "F3SF700",
    "F7SF4_400800", "F0SF300",   "F7SF0_250800", "F7SF1_250800", "F7SF2_250800", "F7SF3_250800", "F7SF4_250800",
    "F7SF7",        "F1SF4",     "F1SF5",        "F7SF8",        "F7SF7_400800", "F7SF8_400800", "F7SF10",
    "F7SF11",       "F8SF11",    "F2SF400",      "F9SF16",       "F2SF4A",       "F0SF2A",       "F1SF2A",
    "F108SF0",      "F8SF12",    "F1SF0A",       "F4SF1A",       "F9SF9A",       "F7SF12",       "F3SF10",
    "F8SF13",
};
}  // namespace

// The cast gives the table position. A value below 0 or from kGameFamilyCount up has no entry and
// comes back as its decimal number, so a value cast from an unknown integer still yields text. An
// empty table entry counts as found and would return an empty string, not the number.
std::string ToString(GameFamily family) { return NameOrNumber(kNames, static_cast<int>(family)); }

}  // namespace Poker
