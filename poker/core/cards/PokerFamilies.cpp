/*
 * Sorts game families into game types and supplies the texts of each type. The hand-written lists
 * per type are inverted at compile time into an array indexed by family, so finding a type at run
 * time takes one range check and one read. The deuces test goes through that same lookup, while
 * the two text methods start from a type and read a second table ordered by type value. A new
 * family therefore needs a place in one list, and a new type needs both a list and a text row.
 */
#include "poker/core/cards/PokerFamilies.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "engine/core/Log.h"
#include "poker/core/cards/EnumText.h"

namespace Poker {

namespace {

using F = GameFamily;

// An initializer_list does not own its elements; these last for the whole run because the table
// holding them is a namespace-scope constant.
struct TypeFamilies {
  GameType type;
  std::initializer_list<GameFamily> families;
};

// One explicit list per game type, every family in exactly one (the index below is built from it).
constexpr TypeFamilies kFamiliesByType[] = {
    {GameType::Jacks,
     {F::F0SF0, F::F0SF1, F::F0SF2, F::F0SF3, F::F0SF4, F::F0SF5, F::F0SF200, F::F0SF300, F::F170SF0, F::F170SF3,
      F::F200SF1, F::F200SF3, F::F200SF4, F::F200SF5, F::F0SF2A}},
    {GameType::BonusDeluxe,
     {F::F2SF0, F::F2SF1, F::F2SF2, F::F2SF3, F::F2SF4, F::F2SF5, F::F2SF200, F::F2SF300, F::F2SF400, F::F182SF1,
      F::F182SF2, F::F182SF3, F::F182SF4, F::F202SF1, F::F202SF2, F::F202SF3, F::F2SF4A}},
    {GameType::Bonus, {F::F1SF0,     F::F1SF1,   F::F1SF2,   F::F1SF4,   F::F1SF5,   F::F1SF10,  F::F1SF11,  F::F1SF200,
                       F::F1SF0A,    F::F171SF0, F::F171SF1, F::F181SF0, F::F181SF1, F::F181SF2, F::F201SF1, F::F201SF2,
                       F::F201SF200, F::F114SF0, F::F114SF1, F::F114SF2, F::F114SF3, F::F114SF4, F::F1SF2A}},
    {GameType::DoubleBonus,
     {F::F3SF0,   F::F3SF1,   F::F3SF2,   F::F3SF3,   F::F3SF4,   F::F3SF6,   F::F3SF7,   F::F3SF8,
      F::F3SF9,   F::F3SF10,  F::F3SF11,  F::F3SF200, F::F3SF300, F::F3SF700, F::F173SF1, F::F173SF2,
      F::F183SF1, F::F183SF2, F::F183SF3, F::F183SF4, F::F203SF2, F::F203SF3, F::F203SF7, F::F203SF700}},
    {GameType::DoubleDoubleBonus,
     {F::F4SF0,   F::F4SF1,   F::F4SF2,   F::F4SF3,     F::F4SF4,   F::F4SF5,   F::F4SF6,   F::F4SF200,
      F::F4SF222, F::F4SF300, F::F4SF400, F::F4SF1A,    F::F174SF1, F::F174SF2, F::F184SF1, F::F184SF2,
      F::F184SF3, F::F184SF4, F::F184SF5, F::F204SF200, F::F204SF2, F::F204SF3, F::F204SF4, F::F204SF5}},
    {GameType::TripleDoubleBonus,
     {F::F7SF0,        F::F7SF1,        F::F7SF2,        F::F7SF3,        F::F7SF4,        F::F7SF5,
      F::F7SF7,        F::F7SF8,        F::F7SF10,       F::F7SF11,       F::F7SF12,       F::F7SF0_400800,
      F::F7SF1_400800, F::F7SF2_400800, F::F7SF3_400800, F::F7SF4_400800, F::F7SF7_400800, F::F7SF8_400800,
      F::F7SF0_250800, F::F7SF1_250800, F::F7SF2_250800, F::F7SF3_250800, F::F7SF4_250800, F::F177SF1,
      F::F177SF2,      F::F187SF0,      F::F187SF1,      F::F187SF2,      F::F187SF3,      F::F187SF4,
      F::F207SF1,      F::F207SF2,      F::F207SF3,      F::F207SF4}},
    {GameType::Deuces,
     {F::F9SF0,   F::F9SF1,   F::F9SF2,   F::F9SF3,   F::F9SF4,   F::F9SF5,   F::F9SF6,   F::F9SF7,  F::F9SF8,
      F::F9SF9,   F::F9SF11,  F::F9SF13,  F::F9SF14,  F::F9SF15,  F::F9SF300, F::F9SF500, F::F9SF9A, F::F189SF1,
      F::F189SF2, F::F189SF3, F::F189SF4, F::F189SF7, F::F209SF3, F::F209SF5, F::F209SF6, F::F9SF16}},
    {GameType::DeucesWildBonus,
     {F::F10SF0, F::F10SF1, F::F10SF2, F::F10SF3, F::F10SF4, F::F10SF5, F::F10SF200, F::F10SF300, F::F1810SF0,
      F::F1810SF1, F::F1810SF2, F::F1810SF3, F::F1810SF4}},
    {GameType::TripleBonus, {F::F112SF0, F::F112SF1, F::F112SF2, F::F17112SF1, F::F17112SF2, F::F17112SF3}},
    {GameType::JokerPoker,
     {F::F8SF0, F::F8SF1, F::F8SF2, F::F8SF3, F::F8SF4, F::F8SF5, F::F8SF6, F::F8SF7, F::F8SF8, F::F8SF9, F::F8SF10,
      F::F8SF11, F::F8SF12, F::F8SF13, F::F108SF0}},
};

// Fills the array with None, then writes each listed family's type at that family's index; F8SF0,
// for example, gets JokerPoker. A family left out keeps None and one listed twice takes the later
// type, both without a compile error.
constexpr std::array<GameType, kGameFamilyCount> kTypeOfFamily = [] {
  std::array<GameType, kGameFamilyCount> types{};
  types.fill(GameType::None);
  for (const TypeFamilies& entry : kFamiliesByType)
    for (GameFamily family : entry.families) types[static_cast<size_t>(family)] = entry.type;
  return types;
}();

struct TypeText {
  std::string_view name;
  std::string_view suffix;
};

// By GameType value, Jacks to JokerPoker.
constexpr std::array<TypeText, 10> kTypeTexts = {{
    {"Jacks or Better", "JB"},
    {"Bonus Deluxe", "BPD"},
    {"Bonus Poker", "BP"},
    {"Double Bonus", "DB"},
    {"Double Double Bonus", "DDB"},
    {"Triple Double Bonus", "TDB"},
    {"Deuces Wild", "DW"},
    {"Deuces Wild Bonus", "DWB"},
    {"Triple Bonus Plus", "TB"},
    {"Joker Poker", "JP"},
}};

// The row position is the only link between a type and its texts, so the rows must follow the enum
// order.
const TypeText* FindText(GameType type) { return EntryAt(kTypeTexts, static_cast<int>(type)); }

}  // namespace

GameType PokerFamilies::GetGameType(GameFamily family) {
  // Must come before the cast to size_t, which would turn a negative value into a huge index. Only
  // this path logs; a valid family that is in no list gives None silently.
  if (!IsGameFamily(family)) {
    Engine::Log::Error("Game family: ", static_cast<int>(family), " not added to type check");
    return GameType::None;
  }
  return kTypeOfFamily[static_cast<size_t>(family)];
}

// Decided by type, so families in the same list share one answer. An invalid family is logged by
// GetGameType and then searched for as None.
bool PokerFamilies::IsDeucesGame(GameFamily family) {
  return std::ranges::find(DeucesGames, GetGameType(family)) != DeucesGames.end();
}

std::string PokerFamilies::GetFormattedFamilyName(GameType game, bool useCapitals) {
  const TypeText* text = FindText(game);
  if (!text) return {};
  // A copy, because the capitals are written in place and the table is constant.
  std::string name(text->name);
  // The lambda takes unsigned char because toupper is undefined for negative values other than
  // EOF. Deuces gives DEUCES WILD with the flag and Deuces Wild without it.
  if (useCapitals)
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return name;
}

// A scene name ending in DDB also ends in DB, so a test for the shorter suffix alone would accept
// both types.
std::string_view PokerFamilies::GetSceneNameFamilySuffix(GameType gameFamily) {
  const TypeText* text = FindText(gameFamily);
  return text ? text->suffix : std::string_view{};
}

}  // namespace Poker
