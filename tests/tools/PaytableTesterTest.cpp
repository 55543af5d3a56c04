// The paytable tester over a small game: one names column and one column per bet level (a bonus-bet column only
// with a bonus bet), the heading, and stepping through the tables with wrapping at both ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/Persistence.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/bets/BasicBetHandBettingSystem.h"
#include "poker/core/views/PaytableInterface.h"
#include "tests/tools/DeveloperAccount.h"
#include "tools/paytable/PaytableTestingInterface.h"
#include "tools/paytable/PaytableTestingPopup.h"

namespace {

using Common::Testing::PaytableTestingInterface;

// The grid's children are the columns, and each column's children are its rows, the header being
// row 0.
constexpr const char* kGrid = "Canvas/PaytableTesting/Panel/Grid";
constexpr const char* kInfo = "Canvas/PaytableTesting/Panel/Info";

// One paytable for Open to build; the heading also names the object that carries it.
struct Table {
  Poker::GameFamily family;
  const char* heading;
};

class PaytableTesterTest : public ::testing::Test {
 protected:
  // Builds a game with a betting system and a paytable chooser, then puts the tester popup over
  // it. The popup comes last, when the bets and tables it shows are already in the scene, and the
  // three frames after the load let it fill its grid.
  void Open(std::vector<Table> tables, int bonusBet = 0) {
    ToolsTest::SignIn();
    engine.LoadScene("Game", [tables, bonusBet](Engine::Scene& scene) {
      Engine::UI::NewCamera(scene);
      Engine::GameObject* game = scene.CreateRoot("Game");
      auto* bets = game->AddComponent<Poker::BasicBetHandBettingSystem>();
      // Five credits at most give the five bet columns; a bonus bet of 1 adds a column for 5 + 1 =
      // 6.
      bets->MaximumBetPerHand = 5;
      bets->BonusBetPerHand = bonusBet;
      auto* chooser = game->AddComponent<Poker::PaytableInterface>();
      for (const Table& t : tables) {
        auto* paytable = game->CreateChild(t.heading)->AddComponent<Poker::Paytable>();
        paytable->family = t.family;
        paytable->heading = t.heading;
        // Stored without the sign: the info line shows it as "99.54%".
        paytable->percentage = "99.54";
        chooser->paytables.emplace_back(paytable);
      }
      Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
      Engine::Instantiate(Common::Testing::PaytableTestingPopup::Prefab(), canvas);
    });
    engine.Step(3);
  }

  int Columns() const {
    const Engine::GameObject* grid = engine.Find(kGrid);
    // -1 tells a missing grid from one that is there but empty, which gives 0.
    return grid != nullptr ? grid->childCount() : -1;
  }
  // Returns the text with its markup, as in "<b>Bet 5</b>". The grid, column and row must exist,
  // so check Columns() first.
  std::string CellRich(int column, int row) const {
    const Engine::GameObject* cell = engine.Find(kGrid)->GetChild(column)->GetChild(row);
    return cell->GetComponentInChildren<Engine::Text>(true)->text;
  }

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
};

// Column 0 holds the names, so column n is the bet of n credits. The royal pays 250 for one credit
// but 4000 for five, not 5 x 250 = 1250, so the last column cannot come from multiplying the
// first.
TEST_F(PaytableTesterTest, ANamesColumnAndOneColumnPerBet) {
  Open({{Poker::GameFamily::F0SF0, "9/6 Jacks"}});
  ASSERT_EQ(Columns(), 6);  // no bonus bet: names + bets 1 to 5
  EXPECT_EQ(engine.TextOf(kInfo), "Jacks - F0SF0 - 9/6 Jacks - 99.54%");
  EXPECT_EQ(CellRich(0, 0), "<b>Eval</b>");
  EXPECT_EQ(CellRich(5, 0), "<b>Bet 5</b>");
  const Engine::GameObject* names = engine.Find(kGrid)->GetChild(0);
  EXPECT_EQ(names->childCount(), 10);  // the header and the nine categories of 9/6 Jacks
  EXPECT_EQ(CellRich(0, 1), "Royal Flush");
  EXPECT_EQ(CellRich(1, 1), "250");
  EXPECT_EQ(CellRich(5, 1), "4000");  // the royal's maximum-bet pay
  EXPECT_EQ(CellRich(3, 9), "3");     // jacks or better at three credits
}

TEST_F(PaytableTesterTest, ABonusBetAddsOneColumnAtTheBetIncludingIt) {
  Open({{Poker::GameFamily::F0SF0, "9/6 Jacks"}}, /*bonusBet=*/1);
  ASSERT_EQ(Columns(), 7);
  EXPECT_EQ(CellRich(6, 0), "<b>Bonus Bet 6</b>");
}

TEST_F(PaytableTesterTest, NextAndLastWrapAtBothEnds) {
  // The first and third tables share a family, so the heading is what tells them apart. The index
  // goes from 0 back to 2, on to 0, then to 1.
  Open({{Poker::GameFamily::F0SF0, "First"}, {Poker::GameFamily::F0SF1, "Second"}, {Poker::GameFamily::F0SF0, "Third"}});
  auto* tester = engine.Find("Canvas/PaytableTesting")->GetComponent<PaytableTestingInterface>();
  ASSERT_TRUE(engine.Click("Canvas/PaytableTesting/Panel/Last"));  // back from the first: the last
  engine.Step();
  EXPECT_EQ(tester->activePaytableIndex, 2);
  EXPECT_NE(engine.TextOf(kInfo).find("Third"), std::string::npos);
  ASSERT_TRUE(engine.Click("Canvas/PaytableTesting/Panel/Next"));
  engine.Step();
  EXPECT_EQ(tester->activePaytableIndex, 0);
  ASSERT_TRUE(engine.Click("Canvas/PaytableTesting/Panel/Next"));
  engine.Step();
  EXPECT_NE(engine.TextOf(kInfo).find("Second"), std::string::npos);
  EXPECT_EQ(Columns(), 6);  // the previous grid is gone
}

// With a single table both wraps lead back to index 0. Six columns after each click show that the
// reload replaces the grid and does not add to it.
TEST_F(PaytableTesterTest, OneTableReloadsItselfBothWays) {
  Open({{Poker::GameFamily::F0SF0, "Only"}});
  auto* tester = engine.Find("Canvas/PaytableTesting")->GetComponent<PaytableTestingInterface>();
  for (const char* button : {"Next", "Last"}) {
    ASSERT_TRUE(engine.Click(std::string("Canvas/PaytableTesting/Panel/") + button));
    engine.Step();
    EXPECT_EQ(tester->activePaytableIndex, 0);
    EXPECT_EQ(Columns(), 6);
  }
}

}  // namespace
