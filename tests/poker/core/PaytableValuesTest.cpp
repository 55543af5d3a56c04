// The built-in paytables: every family's row count and category order, every flat amount, the written-out pays,
// and the life of the table (built on first use, rebuilt whole, arrays never shared or changed).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/testing/Harness.h"
#include "poker/core/paytables/PaytableInit.h"
#include "poker/core/paytables/PaytableValues.h"
#include "tests/poker/core/FamilyFacts.h"

using Poker::GameFamily;
using Poker::PaytableRows;
using Poker::PaytableValue;
using Poker::PaytableValues;
using H = Poker::HandResultType;

namespace {

// Looks the name up in kFamilyFacts by a linear search. An unknown name records a failure that
// does not stop the test, and F0SF1 is returned only so that the caller has a value to go on with.
GameFamily FamilyNamed(std::string_view name) {
  for (const PokerTest::FamilyFact& fact : PokerTest::kFamilyFacts)
    if (fact.name == name) return static_cast<GameFamily>(fact.value);
  ADD_FAILURE() << "no family " << name;
  return GameFamily::F0SF1;
}

// substr cuts the count to the text's length, so a text shorter than the prefix simply compares
// unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
  // The size test has to come first: with a suffix longer than the text the unsigned subtraction
  // would wrap round, and substr throws on a start past the end.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Compares enumerator values, so it relies on the coloured categories standing side by side in
// HandResultType. A category inserted between the two ends would count as a colour row too.
bool IsColourRow(H category) { return category >= H::Ombrisk_RedRoyalFlush && category <= H::Ombrisk_BlackFlush; }

// The flat amount and, where the design fixes it, the pay per credit of a row; -2 leaves the pay open.
struct FixedRow {
  // The open mark is -2 because -1 is a real expected pay: the colour rows of the F200 and F201
  // families hold it.
  int betFactor = -2;
  // Unlike the pay, the flat amount has no open mark. A row left at -1 is still checked, and must
  // carry no flat amount.
  int maxBonus = -1;
};

// The first matching rule wins: the top row by its position, then the colour rows, then the
// ace-kicker row, then single families by name. For F108SF0 row 0 returns at once with no flat
// amount, and its FiveK row further down gets {400, 4000}.
FixedRow ExpectedFixed(std::string_view family, int order, size_t index, H category) {
  if (index == 0) {
    for (std::string_view noFlat : {"F9SF16", "F2SF4A", "F0SF2A", "F1SF2A", "F108SF0"})
      if (family == noFlat) return {};
    for (std::string_view joker4700 : {"F8SF1", "F8SF2", "F8SF3", "F8SF4"})
      if (family == joker4700) return {400, 4700};
    // The pay stays open because top rows differ: F0SF0 pays 250 per credit and F7SF0 pays 400,
    // both with the flat 4000.
    return {-2, 4000};
  }
  if (IsColourRow(category)) {
    // Both values mean that a colour row pays by its flat amount alone. F200SF1 has {-1, 2000} for
    // a coloured royal where F202SF1 has {0, 2000}.
    const int perCredit = StartsWith(family, "F200") || StartsWith(family, "F201") ? -1 : 0;
    if (category == H::Ombrisk_BlackRoyalFlush || category == H::Ombrisk_RedRoyalFlush) return {perCredit, 2000};
    if (category == H::Ombrisk_BlackFlush || category == H::Ombrisk_RedFlush) return {perCredit, 20};
    // Royals and flushes have returned by now, so what is left of the colour range is the straight
    // flushes. The key is the whole family name: F204SF5 expects 225, while a name not listed,
    // such as F200SF1, expects 300.
    const std::map<std::string_view, int> straightFlush = {{"F201SF200", 285}, {"F203SF7", 250},   {"F204SF4", 250},
                                                           {"F204SF5", 225},   {"F203SF700", 200}, {"F207SF3", 200},
                                                           {"F207SF4", 175}};
    const auto special = straightFlush.find(family);
    return {perCredit, special == straightFlush.end() ? 300 : special->second};
  }
  if (category == H::FourOfAKind_AceKicker) {
    // The name is asked before the order number, so a family with one of these endings keeps its
    // own pay whatever order it belongs to.
    if (EndsWith(family, "_250800")) return {250, 4000};
    if (EndsWith(family, "_400800") || StartsWith(family, "F207")) return {800, -1};
    if (order == 4 || order == 17) return {400, 4000};
    return {400, -1};  // orders 3, 11 and 16
  }
  if (family == "F108SF0" && category == H::FiveK) return {400, 4000};
  if (family == "F3SF700" && category == H::StraightFlush) return {50, 1000};
  // These families have flat amounts on ordinary hands as well, so the pay and the flat amount are
  // both pinned. Their other rows fall through to the default.
  if (family == "F1SF0A" && category == H::FullHouse) return {8, 50};
  if (family == "F1SF0A" && category == H::Flush) return {5, 42};
  if (family == "F4SF1A" && category == H::FullHouse) return {9, 50};
  if (family == "F4SF1A" && category == H::Flush) return {6, 42};
  if (family == "F4SF1A" && category == H::Straight) return {4, 25};
  return {};
}

// Walks kOrderFacts, which gives each order's categories and the families that use it, and holds
// every row against ExpectedFixed. A second pass over kFamilyFacts then checks the row counts from
// the family side.
TEST(PaytableValuesTest, EveryFamilyHasItsRowsInItsCategoryOrder) {
  Engine::Testing::Harness engine;
  std::set<std::string_view> covered;
  size_t totalRows = 0;
  for (const PokerTest::OrderFact& order : PokerTest::kOrderFacts) {
    for (std::string_view name : order.families) {
      SCOPED_TRACE(std::string(name) + " (order " + std::to_string(order.order) + ")");
      const PaytableRows rows = PaytableValues::GetPaytable(FamilyNamed(name));
      // Fatal on purpose: the rows are dereferenced next, and the equal sizes are what makes
      // order.categories[i] valid inside the loop.
      ASSERT_TRUE(rows);
      ASSERT_EQ(rows->size(), order.categories.size());
      for (size_t i = 0; i < rows->size(); ++i) {
        const PaytableValue& row = (*rows)[i];
        EXPECT_EQ(row.eval, order.categories[i]) << "row " << i;
        EXPECT_FALSE(row.maxBonusOnBonusBetOnly);
        const FixedRow fixed = ExpectedFixed(name, order.order, i, row.eval);
        EXPECT_EQ(row.maxBonus, fixed.maxBonus) << "flat amount of row " << i;
        // Only -2 skips the comparison. An expected -1 or 0 is a real value and is compared.
        if (fixed.betFactor != -2) {
          EXPECT_EQ(row.betFactor, fixed.betFactor) << "pay of row " << i;
        }
        // Also covers the rows whose pay was left open: they must pay at least 1 per credit.
        // Colour rows are exempt because they hold -1 or 0.
        if (!IsColourRow(row.eval)) {
          EXPECT_GE(row.betFactor, 1) << "row " << i;
        }
      }
      totalRows += rows->size();
      // insert reports false for a name seen before, which catches a family listed under two
      // orders.
      EXPECT_TRUE(covered.insert(name).second) << "in two orders";
    }
  }
  // The loops check only what the facts list, so a family dropped from kOrderFacts would go
  // unnoticed without these two totals.
  EXPECT_EQ(covered.size(), 191u);
  EXPECT_EQ(totalRows, 2330u);

  // Every member's row count, and no rows where the design has none.
  for (const PokerTest::FamilyFact& fact : PokerTest::kFamilyFacts) {
    const PaytableRows rows = PaytableValues::GetPaytable(static_cast<GameFamily>(fact.value));
    // A null table counts as 0 rows, so families without a paytable go through the same
    // comparison.
    EXPECT_EQ(rows ? static_cast<int>(rows->size()) : 0, fact.rows) << fact.name;
  }
  // The last two values are made by cast. The lookup has to answer null for them just as it does
  // for the named members.
  for (GameFamily none :
       {GameFamily::F1SF10, GameFamily::F1SF11, GameFamily::F4SF6, GameFamily::F209SF3, GameFamily::F209SF5,
        GameFamily::F209SF6, static_cast<GameFamily>(197), static_cast<GameFamily>(-1)})
    EXPECT_FALSE(PaytableValues::GetPaytable(none));
}

// Compares pay and flat amount by row position only. Which category stands in which row is not
// looked at here; the category order test covers that.
TEST(PaytableValuesTest, TheWrittenOutFamiliesPayAsWritten) {
  Engine::Testing::Harness engine;
  struct Written {
    GameFamily family;
    std::vector<std::pair<int, int>> pays;  // per credit, flat amount
  };
  // Pairs stand in row order, top row first. In F0SF0 {250, 4000} is 250 per credit with a flat
  // 4000, and {50, -1} is 50 per credit with no flat amount.
  const Written written[] = {
      {GameFamily::F0SF0, {{250, 4000}, {50, -1}, {25, -1}, {9, -1}, {6, -1}, {4, -1}, {3, -1}, {2, -1}, {1, -1}}},
      {GameFamily::F2SF0, {{250, 4000}, {50, -1}, {80, -1}, {9, -1}, {6, -1}, {4, -1}, {3, -1}, {1, -1}, {1, -1}}},
      {GameFamily::F1SF0,
       {{250, 4000}, {50, -1}, {80, -1}, {40, -1}, {25, -1}, {8, -1}, {5, -1}, {4, -1}, {3, -1}, {2, -1}, {1, -1}}},
      {GameFamily::F3SF0,
       {{250, 4000}, {50, -1}, {160, -1}, {80, -1}, {50, -1}, {10, -1}, {7, -1}, {5, -1}, {3, -1}, {1, -1}, {1, -1}}},
      {GameFamily::F4SF0,
       {{250, 4000},
        {50, -1},
        {400, -1},
        {160, -1},
        {160, -1},
        {80, -1},
        {50, -1},
        {10, -1},
        {6, -1},
        {4, -1},
        {3, -1},
        {1, -1},
        {1, -1}}},
      {GameFamily::F7SF0,
       {{400, 4000},
        {400, 4000},
        {400, -1},
        {160, -1},
        {80, -1},
        {50, -1},
        {50, -1},
        {9, -1},
        {7, -1},
        {4, -1},
        {2, -1},
        {1, -1},
        {1, -1}}},
      {GameFamily::F9SF0,
       {{250, 4000}, {200, -1}, {25, -1}, {15, -1}, {9, -1}, {5, -1}, {3, -1}, {2, -1}, {2, -1}, {1, -1}}},
      {GameFamily::F10SF0,
       {{250, 4000},
        {400, -1},
        {200, -1},
        {25, -1},
        {80, -1},
        {40, -1},
        {20, -1},
        {9, -1},
        {4, -1},
        {4, -1},
        {3, -1},
        {1, -1},
        {1, -1}}},
      {GameFamily::F112SF0,
       {{250, 4000}, {100, -1}, {240, -1}, {120, -1}, {50, -1}, {9, -1}, {5, -1}, {4, -1}, {3, -1}, {1, -1}, {1, -1}}},
      {GameFamily::F8SF0,
       {{400, 4000}, {200, -1}, {100, -1}, {50, -1}, {20, -1}, {7, -1}, {5, -1}, {3, -1}, {2, -1}, {1, -1}, {1, -1}}},
      {GameFamily::F200SF1,
       {{250, 4000},
        {-1, 2000},
        {-1, 2000},
        {-1, 300},
        {-1, 300},
        {-1, 20},
        {-1, 20},
        {50, -1},
        {25, -1},
        {9, -1},
        {5, -1},
        {4, -1},
        {3, -1},
        {2, -1},
        {1, -1}}},
      {GameFamily::F202SF1,
       {{250, 4000},
        {0, 2000},
        {0, 2000},
        {0, 300},
        {0, 300},
        {0, 20},
        {0, 20},
        {50, -1},
        {80, -1},
        {8, -1},
        {6, -1},
        {4, -1},
        {3, -1},
        {1, -1},
        {1, -1}}},
      {GameFamily::F114SF0,
       {{250, 4000},
        {800, -1},
        {400, -1},
        {160, -1},
        {160, -1},
        {80, -1},
        {50, -1},
        {25, -1},
        {9, -1},
        {7, -1},
        {4, -1},
        {3, -1},
        {1, -1},
        {1, -1}}},
      {GameFamily::F170SF0,
       {{250, 4000}, {50, -1}, {25, -1}, {25, -1}, {9, -1}, {6, -1}, {4, -1}, {3, -1}, {2, -1}, {1, -1}}},
      {GameFamily::F171SF0,
       {{250, 4000},
        {50, -1},
        {80, -1},
        {40, -1},
        {25, -1},
        {40, -1},
        {25, -1},
        {8, -1},
        {5, -1},
        {4, -1},
        {3, -1},
        {2, -1},
        {1, -1}}},
      {GameFamily::F108SF0,
       {{100, -1}, {400, 4000}, {100, -1}, {100, -1}, {16, -1}, {8, -1}, {5, -1}, {4, -1}, {2, -1}, {1, -1}}},
      {GameFamily::F2SF4A, {{250, -1}, {80, -1}, {50, -1}, {6, -1}, {6, -1}, {4, -1}, {3, -1}, {1, -1}, {1, -1}}},
  };
  for (const Written& w : written) {
    const PaytableRows rows = PaytableValues::GetPaytable(w.family);
    ASSERT_TRUE(rows);
    // The sizes must agree before w.pays is indexed by the table's row number. A mismatch ends the
    // test, so the families after it are not compared.
    ASSERT_EQ(rows->size(), w.pays.size()) << Poker::ToString(w.family);
    for (size_t i = 0; i < rows->size(); ++i) {
      EXPECT_EQ((*rows)[i].betFactor, w.pays[i].first) << Poker::ToString(w.family) << " row " << i;
      EXPECT_EQ((*rows)[i].maxBonus, w.pays[i].second) << Poker::ToString(w.family) << " row " << i;
    }
  }
}

// The pays of every family follow the shape of a real machine: a full house pays at least a flush, a flush at
// least a straight, and so on down to the lowest paying hand.
TEST(PaytableValuesTest, EveryFamilyPaysTheUsualLadder) {
  Engine::Testing::Harness engine;
  const H ladder[] = {H::FullHouse, H::Flush, H::Straight, H::ThreeOfAKind, H::TwoPair, H::JacksOrBetter};
  for (const PokerTest::FamilyFact& fact : PokerTest::kFamilyFacts) {
    const PaytableRows rows = PaytableValues::GetPaytable(static_cast<GameFamily>(fact.value));
    if (!rows) continue;
    // Gives the pay of the first row with this category, or -1 when the family has no such row.
    auto pay = [&](H category) {
      const auto row = std::ranges::find(*rows, category, &PaytableValue::eval);
      return row == rows->end() ? -1 : row->betFactor;
    };
    // The first step compares the full house with itself. A family that had no full house would
    // start from -1, and any lower hand it pays would then fail.
    int above = pay(H::FullHouse);
    for (H category : ladder) {
      const int here = pay(category);
      // A missing category leaves above as it was, so the next hand is measured against the last
      // one present. F0SF0 runs 9, 6, 4, 3, 2, 1.
      if (here < 0) continue;
      EXPECT_LE(here, above) << fact.name << " " << Poker::ToString(category);
      above = here;
    }
    // With both rows missing this compares -1 with -1 and passes.
    EXPECT_GE(pay(H::FourOfAKind_Aces), pay(H::FourOfAKind_5ThruK)) << fact.name;
  }
}

TEST(PaytableValuesTest, EveryBuildMakesNewArraysAndLeavesOldOnesAlone) {
  Engine::Testing::Harness engine;
  const PaytableRows first = PaytableValues::GetPaytable(GameFamily::F0SF0);
  ASSERT_TRUE(first);
  EXPECT_EQ(PaytableValues::GetPaytable(GameFamily::F0SF0), first);  // one shared array, no copy

  const PaytableRows deuces = PaytableValues::GetPaytable(GameFamily::F9SF9);
  const PaytableRows deucesA = PaytableValues::GetPaytable(GameFamily::F9SF9A);
  // The handles differ while the contents match: two families with equal pays still get an array
  // each.
  EXPECT_NE(deuces, deucesA);
  EXPECT_EQ(*deuces, *deucesA);

  // A copy by value, so a rebuild that wrote into the old array would show up in the last
  // comparison.
  const std::vector<PaytableValue> before = *first;
  PaytableValues::CreatePaytables();
  const PaytableRows second = PaytableValues::GetPaytable(GameFamily::F0SF0);
  EXPECT_NE(second, first);
  EXPECT_EQ(*second, *first);
  EXPECT_EQ(*first, before);

  // A scene's PaytableInit builds the table again when it wakes.
  engine.LoadScene("Paytables",
                   [](Engine::Scene& scene) { scene.CreateRoot("Init")->AddComponent<Poker::PaytableInit>(); });
  // No frame is stepped after LoadScene, so the rebuild has to be done by the time the scene is
  // loaded.
  EXPECT_NE(PaytableValues::GetPaytable(GameFamily::F0SF0), second);
}

}  // namespace
