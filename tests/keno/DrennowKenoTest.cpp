// Ways keno played by mouse: marks take the groups A, B, C in turn, each credit of the bet plays one more way from
// the top, and every way pays its own catch at one credit.
#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "keno/games/drennow/BrevvetKenoScene.h"
#include "keno/games/drennow/DrennowKeno.h"
#include "keno/games/drennow/DrennowKenoScene.h"
#include "keno/games/drennow/StolvaneKenoScene.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

using namespace Keno::Drennow;

// Builds the scene path of one part of a way's row. Rows count from 0 at the top way, and the
// child may itself be a nested path, such as GRP_Hits/TXT_Payout.
std::string Way(int row, const char* child) { return Engine::Str("Canvas/Draw/Ways/Way", row, "/GRP_Row/", child); }

struct WaysTable : Table {
  WaysTable() : Table(DrennowKenoScene::kName, DrennowKenoScene::Build) {}
  // Bets, marks A = 1, 2, B = 11, 12, C = 21, 22 and draws only the given balls.
  void Play(int bet, std::initializer_list<int> balls) {
    for (int i = 0; i < bet; ++i) engine.Click(kBetOne);
    // The order of these marks is what fixes the groups: the first two become A, the next two B,
    // the last two C. Reordering the list would change which ways a forced ball counts for.
    Mark({1, 2, 11, 12, 21, 22});
    Force(balls);
    // The draw is cut to the number of forced balls, so no further ball can add a catch the
    // expected payouts don't count.
    game().numDrawnNumbers = static_cast<int>(balls.size());
    engine.Click(kStart);
  }
  // Reads what a single way pays, with rows in the order of the payouts listed in the cases below.
  int Payout(int row) const { return DrennowKenoPaytableBoard::GetInstance()->paytableValues[static_cast<size_t>(row)]->currentPayout; }
  // Cells are stored from index 0, so number n sits at n - 1. The result is 0, 1 or 2 for groups
  // A, B and C, and -1 for a cell that is not marked.
  int GroupOf(int number) const {
    return static_cast<const DrennowKenoBoardValue*>(board().values[static_cast<size_t>(number - 1)].Get())->drennowIndex;
  }
};

TEST(DrennowKenoTest, EveryBetWayPaysItsOwnCatchAndTheRoundPaysTheirSum) {
  struct Case {
    const char* what;
    int bet;
    std::initializer_list<int> balls;
    std::vector<int> payouts;  // rows ABC(6), AB(4), AC(4), BC(4), A(2), B(2), C(2)
  };
  // In the bet 7 case the balls take both spots of A and B and one of C. ABC catches 5 of 6 for
  // 58, AB 4 of 4 for 74, AC and BC 3 of 4 for 6 each, A and B 2 of 2 for 10 each, and C 1 of 2
  // for 1. The round pays 165, and the credits end at 10000 - 7 + 165 = 10158.
  const Case cases[] = {
      {"five of six caught on the one way bet", 1, {1, 2, 11, 12, 21}, {58, 0, 0, 0, 0, 0, 0}},
      {"every way bet on the same catch", 7, {1, 2, 11, 12, 21}, {58, 74, 6, 6, 10, 10, 1}},
      {"a 2-spot way with one caught pays 1", 5, {1}, {0, 0, 0, 0, 1, 0, 0}},
      {"hits in C pay only the ways that hold C", 5, {21, 22}, {0, 0, 2, 2, 0, 0, 0}},
      {"rows past the bet never pay", 3, {1, 2, 11, 12, 21, 22}, {1700, 74, 74, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new table for each case, because the credit check counts from a starting balance of 10000.
    WaysTable table;
    table.Play(c.bet, c.balls);
    // Stops at the first state after the draw, so the rows and the winnings are read before the
    // table returns to picking.
    ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() != Keno::GameState::Draw; }, 2000));
    int total = 0;
    for (int row = 0; row < 7; ++row) {
      EXPECT_EQ(table.Payout(row), c.payouts[static_cast<size_t>(row)]) << "row " << row;
      total += c.payouts[static_cast<size_t>(row)];
      // A row past the bet shows its notification instead of its hits.
      EXPECT_EQ(table.engine.IsDrawn(Way(row, "TXT_Notification")), row >= c.bet) << "row " << row;
    }
    EXPECT_EQ(table.game().Winnings(), total);
    // The balance is compared only once the table waits for picks again, when the win has been
    // paid in.
    ASSERT_TRUE(table.PlayUntilPick());
    EXPECT_EQ(table.manager().Credits(), 10000 - c.bet + total);
  }
}

TEST(DrennowKenoTest, ARowShowsItsBetItsHitsAndItsPay) {
  WaysTable table;
  table.Play(2, {1, 2, 11, 12, 21});
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() != Keno::GameState::Draw; }, 2000));
  EXPECT_EQ(table.engine.TextOf(Way(0, "TXT_Spots")), "1x  A + B + C  \u00b7  6 SPOTS");
  EXPECT_EQ(table.engine.TextOf(Way(0, "GRP_Hits/TXT_Hits")), "5 HITS");
  EXPECT_EQ(table.engine.TextOf(Way(0, "GRP_Hits/TXT_Payout")), "58");
  // With two credits bet, row 2 is the first way not played. It still names its groups and spots,
  // but at 0x and with its hits hidden.
  EXPECT_EQ(table.engine.TextOf(Way(2, "TXT_Spots")), "0x  A + C  \u00b7  4 SPOTS");
  EXPECT_FALSE(table.engine.IsDrawn(Way(2, "GRP_Hits")));
}

TEST(DrennowKenoTest, ARoundWhoseWaysAllPayNothingGoesOnWithoutARollUp) {
  WaysTable table;
  table.Play(2, {21, 22});  // C is in the top way only, whose 6 spots pay nothing for 2
  ASSERT_TRUE(table.PlayUntilPick());
  EXPECT_EQ(table.game().Winnings(), 0);
  // The collect step went straight on, so its begin is announced as the report's, twice.
  EXPECT_EQ(std::count(table.journal.begin(), table.journal.end(), "CollectWinnings"), 0);
  EXPECT_EQ(std::count(table.journal.begin(), table.journal.end(), "ServerConnection"), 2);
  EXPECT_EQ(table.manager().Credits(), 10000 - 2);
  EXPECT_FALSE(table.playBar().IsRollingUp());
}

TEST(DrennowKenoTest, PicksTakeTheGroupsInTurnAndAnUnpickedSpotFreesItsGroup) {
  WaysTable table;
  table.engine.Click(kBetOne);
  table.Mark({5, 6, 7, 8, 9, 10});
  EXPECT_EQ((std::vector<int>{table.GroupOf(5), table.GroupOf(6), table.GroupOf(7), table.GroupOf(8), table.GroupOf(9),
                              table.GroupOf(10)}),
            (std::vector<int>{0, 0, 1, 1, 2, 2}));
  // The refusal holds if Mark reports failure or if the cell for 40, at index 39, stays unpicked.
  EXPECT_FALSE(table.Mark({40}) && table.board().values[39]->isPicked);  // a seventh spot is refused
  table.Mark({5});  // unpicks a spot of A
  EXPECT_EQ(table.GroupOf(5), -1);
  // Five spots are left, and the new one fills the gap in A instead of following on after C.
  table.Mark({30});
  EXPECT_EQ(table.GroupOf(30), 0);
  EXPECT_TRUE(table.engine.IsDrawn(Engine::Str(Cell(30), "/Badge")));
}

TEST(DrennowKenoTest, RestoredSpotsTakeTheGroupsInBoardOrder) {
  std::string stored = "{";
  // Writes an entry for each of the 80 cells under its index from 0, so the marked index 3 is the
  // number 4 on the board.
  for (int i = 0; i < 80; ++i) {
    const bool marked = i == 3 || i == 9 || i == 20 || i == 44 || i == 60 || i == 79;
    stored += Engine::Str(i ? "," : "", "\"", i, "\":", marked ? "true" : "false");
  }
  stored += "}";
  // The marks come from the stored setting and not from clicks, so there is no picking order to
  // follow and the groups are dealt by rising number: 4 and 10 to A, 21 and 45 to B, 61 and 80 to
  // C.
  Table table(DrennowKenoScene::kName, DrennowKenoScene::Build, [&](Table&) { Engine::Prefs::SetString("DrennowKeno_Board", stored); });
  auto group = [&](int number) {
    return static_cast<const DrennowKenoBoardValue*>(table.board().values[static_cast<size_t>(number - 1)].Get())->drennowIndex;
  };
  EXPECT_EQ((std::vector<int>{group(4), group(10), group(21), group(45), group(61), group(80)}),
            (std::vector<int>{0, 0, 1, 1, 2, 2}));
  // Six restored spots use up the two places of each group, leaving none to hand out.
  EXPECT_TRUE(DrennowKenoBoard::GetInstance()->remainingValues.empty());
}

TEST(DrennowKenoTest, BelowTheMaximumBetThePromptsBannerInvitesToPlayEveryWay) {
  WaysTable table;
  const std::string banner = "Canvas/Board/Banner";
  table.engine.Click(kBetOne);
  table.engine.Click(kBetOne);
  EXPECT_TRUE(table.engine.Find(banner)->activeSelf());
  EXPECT_EQ(table.engine.TextOf(banner + "/Label"), "BET 7 TO PLAY ALL 7 WAYS");
  EXPECT_EQ(table.engine.SpriteOf(banner), "ui_pill");
  table.engine.Click(kBetMax);
  EXPECT_FALSE(table.engine.Find(banner)->activeSelf());  // every way is played
  // The see-pays page shows a way's pays, at one credit, whatever the bet.
  EXPECT_EQ(table.engine.TextOf("Canvas/GameInfo/Container/Panel/SeePaysPage/Pay6_6"), "1,700");
}

TEST(DrennowKenoTest, TooFewSpotsForTheTicketSayHowManyMoreItNeeds) {
  WaysTable table;
  const std::string prompt = "Canvas/Board/Prompt";
  table.engine.Click(kBetOne);
  table.Mark({1, 2, 11, 12, 21});
  EXPECT_FALSE(table.engine.IsInteractable(kStart));
  EXPECT_EQ(table.engine.TextOf(prompt), "MARK 1 MORE OF 6 SPOTS");
  // Marking 12 a second time takes it off, so four spots remain and two are missing.
  table.Mark({12});
  EXPECT_EQ(table.engine.TextOf(prompt), "MARK 2 MORE OF 6 SPOTS");
  table.Mark({12, 22});
  EXPECT_TRUE(table.engine.IsInteractable(kStart));
  EXPECT_EQ(table.engine.TextOf(prompt), "6 SPOTS MARKED - PRESS START");
}

TEST(DrennowKenoTest, QuickPickMarksExactlyTheMinimumWithTwoSpotsInEachGroup) {
  WaysTable table;
  table.engine.Click(kBetOne);
  table.engine.Click(kQuickPick);
  // Quick pick works over several frames, so the marks are counted only after its flag clears.
  ASSERT_TRUE(table.engine.StepUntil([&] { return !table.board().isQuickPicking; }, 600));
  EXPECT_EQ(table.Marked().size(), 6u);
  // Nothing has been drawn yet, so choosing spots must leave the hit count of each group at zero.
  const std::array<int, kGroups> none{};
  EXPECT_EQ(DrennowKenoBoard::GetInstance()->GetIndexHitCounts(), none);
  int perGroup[kGroups] = {};
  for (int number : table.Marked()) ++perGroup[table.GroupOf(number)];
  EXPECT_EQ(perGroup[0], 2);
  EXPECT_EQ(perGroup[1], 2);
  EXPECT_EQ(perGroup[2], 2);
  EXPECT_TRUE(table.board().pickingEnabled);
}

TEST(DrennowKenoTest, TheOtherWaysTitlesPayTheirOwnTables) {
  struct Case {
    const char* name;
    void (*build)(Engine::Scene&);
    std::initializer_list<int> spots, balls;
    int win;
  };
  // Bet 1 plays the top way, every group together: nine spots.
  const Case cases[] = {
      {BrevvetKenoScene::kName, BrevvetKenoScene::Build, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5}, 6},
      {StolvaneKenoScene::kName, StolvaneKenoScene::Build, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6}, 44},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table(c.name, c.build);
    table.engine.Click(kBetOne);
    table.Mark(c.spots);
    // Confirms that all nine spots were accepted, since the expected pay is for a catch out of
    // nine.
    EXPECT_EQ(table.Marked().size(), 9u);
    table.Force(c.balls);
    table.game().numDrawnNumbers = static_cast<int>(c.balls.size());
    table.engine.Click(kStart);
    ASSERT_TRUE(table.PlayUntilPick());
    EXPECT_EQ(table.manager().Credits(), 10000 - 1 + c.win);
  }
}

}  // namespace
}  // namespace KenoTest
