// The strategy tables of the families: every row makes a working table, and the shared and odd rows hold what
// their families are graded by.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "poker/trainer/engine/StoplightTables.h"

using namespace Common::Stoplight;

namespace {

std::vector<double> Values(Poker::GameFamily family) {
  const StoplightTables::Row* row = StoplightTables::Find(family);
  if (!row) return {};
  const auto view = row->payScale.view();
  return {view.begin(), view.end()};
}

TEST(StoplightTablesTest, EveryFamilyRowMakesATableWithOneValuePerCategory) {
  std::set<Poker::GameFamily> families;
  std::set<std::string_view> tables;
  for (const auto& row : StoplightTables::Rows()) {
    EXPECT_TRUE(families.insert(row.family).second) << Poker::ToString(row.family);
    tables.insert(row.table);
    const auto table = StoplightTables::Make(row);
    ASSERT_TRUE(table) << Poker::ToString(row.family);
    EXPECT_EQ(table->numCats(), row.payScale.size) << Poker::ToString(row.family);
    EXPECT_EQ(table->payScale().data(), row.payScale.values.data()) << Poker::ToString(row.family);
    EXPECT_EQ(table->deck().size(), row.classifier == StoplightTables::Classifier::F8 ? 53u : 52u);
    // The top category is the royal without wild cards, worth the flat 4000.
    EXPECT_EQ(table->payScale().back(), 4000) << Poker::ToString(row.family);
    EXPECT_EQ(table->payScale().front(), 0) << Poker::ToString(row.family);
  }
  EXPECT_EQ(families.size(), 113u);
  EXPECT_EQ(tables.size(), 108u);
}

TEST(StoplightTablesTest, SharedOddAndMissingRows) {
  EXPECT_THAT(Values(Poker::GameFamily::F0SF0), ::testing::ElementsAre(0, 5, 10, 15, 20, 30, 45, 125, 250, 4000));
  EXPECT_EQ(Values(Poker::GameFamily::F7SF0_400800), Values(Poker::GameFamily::F7SF0));
  EXPECT_EQ(StoplightTables::Find(Poker::GameFamily::F7SF0_400800)->table, "F7SF0");
  EXPECT_EQ(StoplightTables::Find(Poker::GameFamily::F174SF1)->table, "F174SF0");
  EXPECT_EQ(StoplightTables::Find(Poker::GameFamily::F174SF2)->table, "F174SF1");
  EXPECT_EQ(StoplightTables::Find(Poker::GameFamily::F203SF7)->table, "F203SF2");
  // The colour families value a straight flush at 1000 or 750, above their paytables.
  EXPECT_EQ(Values(Poker::GameFamily::F200SF1)[8], 1000);
  EXPECT_EQ(Values(Poker::GameFamily::F202SF1)[8], 750);
  // Single-precision sums in some 181-189 tables, nearest doubles in the others.
  EXPECT_EQ(Values(Poker::GameFamily::F182SF1)[7], static_cast<double>(827.922f));
  EXPECT_NE(Values(Poker::GameFamily::F182SF1)[7], 827.922);
  EXPECT_EQ(Values(Poker::GameFamily::F1810SF1)[16], static_cast<double>(2427.922f));
  EXPECT_EQ(Values(Poker::GameFamily::F187SF0)[11], static_cast<double>(4427.922f));
  EXPECT_EQ(Values(Poker::GameFamily::F181SF0)[9], 827.922);
  EXPECT_EQ(Values(Poker::GameFamily::F1810SF0)[16], 2427.922);
  EXPECT_EQ(Values(Poker::GameFamily::F181SF1)[7], static_cast<double>(552.922f));

  EXPECT_EQ(StoplightTables::Find(Poker::GameFamily::F181SF2), nullptr);
  EXPECT_EQ(StoplightTables::Find(Poker::GameFamily::F114SF0), nullptr);
  EXPECT_EQ(StoplightTables::Find(static_cast<Poker::GameFamily>(197)), nullptr);
  EXPECT_EQ(StoplightTables::Find(static_cast<Poker::GameFamily>(-1)), nullptr);
}

}  // namespace
