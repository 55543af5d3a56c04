/*
 * Says which multipliers a winning category starts for a given family and hand count. The data is
 * written compactly: each type has its rows, and each group gives one list number per row along
 * with the families and hand counts it holds for. ForEachKey unrolls that into single entries, and
 * Fill, FamiliesWithRows and the counts all go through it, so they agree on what the table covers.
 * Lists and types are built on first use and do not change afterwards.
 */
#include "poker/games/vornicbonusstreak/VornicBonusStreakTable.h"

#include <algorithm>
#include <set>

namespace Poker::VornicBonusStreak {

namespace {

using F = GameFamily;
using R = HandResultType;
using T = GameType;

// The nineteen lists, numbered from 1 as the groups below name them.
const std::vector<std::vector<int>>& Lists() {
  // The empty slot 0 makes a group's number the index itself. The values stand in playing order:
  // list 2 gives a hand 2X, then 4X, then 8X over its next three games.
  static const std::vector<std::vector<int>> lists = {
      {},                   // 0: no list
      {2, 4, 8, 10, 12},    // 1
      {2, 4, 8},            // 2
      {2, 4},               // 3
      {2, 3, 4, 7, 12},     // 4
      {2, 3, 4},            // 5
      {2, 3, 4, 8, 12},     // 6
      {2, 5, 7, 11, 12},    // 7
      {2, 5, 7},            // 8
      {2, 5},               // 9
      {2, 5, 8, 10, 12},    // 10
      {2, 5, 8},            // 11
      {2, 4, 7, 11, 12},    // 12
      {2, 4, 7},            // 13
      {2, 4, 4, 10, 12},    // 14
      {2, 2, 4},            // 15
      {2, 4, 7, 10, 12},    // 16
      {2, 4, 5, 10, 12},    // 17
      {2, 4, 4, 11, 12},    // 18
      {2, 4, 6, 10, 12},    // 19
  };
  return lists;
}

// Some families at some hand counts.
struct Place {
  // Each family here is paired with each hand count, so four families with k35 make eight pairs.
  std::vector<F> families;
  std::vector<int> hands;
};

// One column group: a list number per row of its type, and where it applies.
struct Group {
  // Entry i belongs to row i of the type. It must be as long as rows, because ForEachKey indexes
  // it by row without a check.
  std::vector<int> lists;
  std::vector<Place> places;
};

struct TypeRows {
  T type;
  std::vector<R> rows;  // best first
  std::vector<Group> groups;
};

const std::vector<int> k35 = {3, 5};
const std::vector<int> k10 = {10};

// For example, F0SF3 at five hands is in the first Jacks group, where the straight, the sixth row,
// has list 2: 2, 4, 8. At ten hands the same family is in the third group, where the straight has
// list 5: 2, 3, 4. A category missing from the rows, such as a pair, gets no key.
const std::vector<TypeRows>& Types() {
  static const std::vector<R> kJacksRows = {R::RoyalFlush, R::StraightFlush, R::FourOfAKind, R::FullHouse,
                                            R::Flush,      R::Straight,      R::ThreeOfAKind};
  static const std::vector<R> kBonusRows = {R::RoyalFlush, R::StraightFlush, R::FourOfAKind_Aces, R::FourOfAKind_234,
                                            R::FourOfAKind_5ThruK, R::FullHouse, R::Flush, R::Straight,
                                            R::ThreeOfAKind};
  static const std::vector<R> kKickerRows = {R::RoyalFlush,       R::StraightFlush,   R::FourOfAKind_AceKicker,
                                             R::FourOfAKind_234Kicker, R::FourOfAKind_Aces, R::FourOfAKind_234,
                                             R::FourOfAKind_5ThruK, R::FullHouse,     R::Flush,
                                             R::Straight,         R::ThreeOfAKind};
  static const std::vector<TypeRows> types = {
      {T::Jacks,
       kJacksRows,
       {{{1, 1, 1, 1, 2, 2, 3}, {{{F::F0SF1, F::F0SF3, F::F0SF4, F::F0SF5}, k35}}},
        {{4, 4, 4, 4, 5, 5, 5}, {{{F::F0SF2}, k10}}},
        {{6, 6, 6, 6, 5, 5, 5}, {{{F::F0SF3}, k10}}}}},
      {T::BonusDeluxe,
       kJacksRows,
       {{{7, 7, 7, 7, 8, 9, 9}, {{{F::F2SF1}, k35}}},
        {{10, 10, 10, 10, 11, 9, 9}, {{{F::F2SF2, F::F2SF3, F::F2SF4}, k35}}},
        {{6, 6, 6, 6, 5, 5, 5}, {{{F::F2SF2, F::F2SF3}, k10}}}}},
      {T::Bonus,
       kBonusRows,
       {{{1, 1, 1, 1, 1, 1, 2, 2, 3}, {{{F::F1SF1, F::F1SF2}, k35}}},
        {{6, 6, 6, 6, 6, 6, 5, 5, 5}, {{{F::F1SF1, F::F1SF2}, k10}}}}},
      {T::DoubleBonus,
       kBonusRows,
       {{{12, 12, 12, 12, 12, 12, 13, 13, 3}, {{{F::F3SF2}, k35}}},
        {{6, 6, 6, 6, 6, 6, 5, 5, 5}, {{{F::F3SF2, F::F3SF3}, k10}}},
        {{1, 1, 1, 1, 1, 1, 2, 2, 3}, {{{F::F3SF3, F::F3SF4, F::F3SF7}, k35}}}}},
      {T::DoubleDoubleBonus,
       kKickerRows,
       {{{1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3}, {{{F::F4SF2, F::F4SF3, F::F4SF4, F::F4SF5}, k35}}},
        {{6, 6, 6, 6, 6, 6, 6, 6, 5, 5, 5}, {{{F::F4SF2, F::F4SF3}, k10}}}}},
      {T::TripleDoubleBonus,
       kKickerRows,
       {{{1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3}, {{{F::F7SF1, F::F7SF2, F::F7SF3, F::F7SF4}, k35}}},
        {{6, 6, 6, 6, 6, 6, 6, 6, 5, 5, 5}, {{{F::F7SF1, F::F7SF2}, k10}}}}},
      {T::Deuces,
       {R::RoyalFlush_NoWild, R::FourW, R::RoyalFlush_Wild, R::FiveK, R::StraightFlush, R::FourOfAKind, R::FullHouse,
        R::Flush},
       {{{14, 14, 14, 14, 14, 15, 15, 15}, {{{F::F9SF3}, k35}}},
        {{1, 1, 1, 1, 1, 15, 15, 15}, {{{F::F9SF3, F::F9SF4, F::F9SF5}, k10}, {{F::F9SF7}, k35}}},
        {{16, 16, 16, 16, 16, 15, 15, 15}, {{{F::F9SF5}, k35}}},
        {{17, 17, 17, 17, 17, 15, 15, 15}, {{{F::F9SF6}, {3}}}},
        {{18, 18, 18, 18, 18, 15, 15, 15}, {{{F::F9SF300}, k35}}}}},
      {T::DeucesWildBonus,
       {R::RoyalFlush_NoWild, R::FourTwoPlusAce, R::FourW, R::RoyalFlush_Wild, R::FiveOfAKind_Aces,
        R::FiveOfAKind_3Thru5, R::FiveOfAKind_6ThruK, R::StraightFlush, R::FourOfAKind, R::FullHouse, R::Flush},
       {{{17, 17, 17, 17, 17, 17, 17, 17, 15, 15, 15}, {{{F::F10SF2}, k35}}},
        {{16, 16, 16, 16, 16, 16, 16, 16, 15, 15, 15}, {{{F::F10SF2}, k10}}},
        {{19, 19, 19, 19, 19, 19, 19, 19, 15, 15, 15}, {{{F::F10SF3}, k35}, {{F::F10SF4}, {3}}}},
        {{1, 1, 1, 1, 1, 1, 1, 1, 15, 15, 15}, {{{F::F10SF3}, k10}, {{F::F10SF300, F::F10SF4}, {5}}}},
        // Five aces start 2, 4, 6, 10, 12 where every other category up to the straight flush starts list 1.
        {{1, 1, 1, 1, 19, 1, 1, 1, 15, 15, 15}, {{{F::F10SF300}, {3}}}}}},
  };
  return types;
}

template <class Visit>
void ForEachKey(const TypeRows& type, Visit visit) {
  for (const Group& group : type.groups) {
    for (const Place& place : group.places) {
      for (F family : place.families) {
        for (int hands : place.hands) {
          // The first Jacks group visits 4 families x 2 hand counts x 7 rows = 56 entries.
          for (size_t row = 0; row < type.rows.size(); ++row) visit(family, hands, type.rows[row], group.lists[row]);
        }
      }
    }
  }
}

}  // namespace

// The three parts run together without separators, so whoever looks a list up should build the key
// here rather than by hand.
std::string VornicBonusStreakTable::Key(GameFamily family, int hands, HandResultType result) {
  return ToString(family) + std::to_string(hands) + ToString(result);
}

// Adds to the map without clearing it, and an entry under the same key is replaced; KeyCount
// relies on this to gather the types in one map. The lists are copied in. A type without streaks
// returns false and leaves the map untouched.
bool VornicBonusStreakTable::Fill(GameType type, Map& into) {
  for (const TypeRows& rows : Types()) {
    if (rows.type != type) continue;
    ForEachKey(rows, [&](F family, int hands, R result, int list) {
      into[Key(family, hands, result)] = Lists()[static_cast<size_t>(list)];
    });
    return true;
  }
  return false;
}

std::vector<GameFamily> VornicBonusStreakTable::FamiliesWithRows(GameType type, int hands) {
  std::vector<GameFamily> families;
  for (const TypeRows& rows : Types()) {
    if (rows.type != type) continue;
    ForEachKey(rows, [&](F family, int count, R, int) {
      // A family comes round once per row, so it is added the first time only. The order of the
      // groups is kept: double bonus at three hands gives F3SF2, F3SF3, F3SF4, F3SF7.
      if (count == hands && std::ranges::find(families, family) == families.end()) families.push_back(family);
    });
  }
  return families;
}

// Counted through a map, so a key named by two groups would count once.
int VornicBonusStreakTable::KeyCount() {
  Map all;
  for (const TypeRows& rows : Types()) Fill(rows.type, all);
  return static_cast<int>(all.size());
}

// Compares the lists by their values, not their numbers, and counts those that some group uses;
// slot 0 is used by none.
int VornicBonusStreakTable::ListCount() {
  std::set<std::vector<int>> used;
  for (const TypeRows& rows : Types()) ForEachKey(rows, [&](F, int, R, int list) { used.insert(Lists()[static_cast<size_t>(list)]); });
  return static_cast<int>(used.size());
}

// A family listed at several hand counts counts once.
int VornicBonusStreakTable::FamilyCount() {
  std::set<F> families;
  for (const TypeRows& rows : Types()) ForEachKey(rows, [&](F family, int, R, int) { families.insert(family); });
  return static_cast<int>(families.size());
}

}  // namespace Poker::VornicBonusStreak
