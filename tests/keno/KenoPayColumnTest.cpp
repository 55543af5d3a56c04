// The pay column beside the board and the help panel's see-pays columns.
#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/ui/Text.h"
#include "keno/display/KenoPaytableBoard.h"
#include "keno/display/KenoSeePaysColumn.h"
#include "keno/ui/KenoGameInfo.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

using Keno::Classic::KenoGameInfo;
using Keno::Classic::KenoPaytableBoard;

// The column's rows as "hit:win", top first, up to the first empty row.
std::vector<std::string> Rows(const Table& table) {
  std::vector<std::string> rows;
  // Ten probes are enough, since a ticket of at most 10 spots has at most 10 catches to list. The
  // early break also makes a gap look like the end, so a row written below an empty one would be
  // missed and the comparison would fail.
  for (int i = 0; i < 10; ++i) {
    const std::string hit = table.engine.TextOf(Engine::Str("Canvas/PayColumn/Hit", i));
    if (hit.empty()) break;
    rows.push_back(hit + ":" + table.engine.TextOf(Engine::Str("Canvas/PayColumn/Win", i)));
  }
  return rows;
}

// Ten spots pay from five catches up. With packing on, the four catches that pay nothing are left
// out and the six that pay move up, so "5:5" stands in row 0 and "10:10000" in row 5.
TEST(KenoPayColumnTest, PayingCatchesPackUpwardsAtTheBetAndMultiplier) {
  Table table;
  KenoPaytableBoard& column = *KenoPaytableBoard::instance();
  column.UpdateDisplay(0, 1, 1);  // no marks: the 1-spot row, which pays nothing
  EXPECT_TRUE(Rows(table).empty());
  // The bet has to leave 0 before the marks go down, because at a bet of 0 the column writes no
  // pay rows.
  table.engine.Click(kBetOne);
  table.Mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(Rows(table), (std::vector<std::string>{"5:5", "6:24", "7:146", "8:1000", "9:4500", "10:10000"}));
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/Marked"), "10");
  // 5 x 1 x 1.5 is shown as 7.5. The column shows the plain product, while WinningsRule, which
  // gives the credits won, rounds to a whole number.
  Keno::KenoGame::OnMultiplierUpdated.Raise(1.5f);  // a fractional multiplier keeps its decimals
  EXPECT_EQ(Rows(table).front(), "5:7.5");
  // A whole float prints with neither decimals nor a thousands separator, unlike the see-pays
  // column, which writes "12,500".
  EXPECT_EQ(KenoPaytableBoard::PayText(15000.0f), "15000");

  // With packing off each catch keeps its own row, paying or not. Three spots pay 0, 2 and 48 per
  // credit, which a bet of 2 doubles to 0, 4 and 96.
  column.hideNoWinHits = false;
  column.UpdateDisplay(3, 2, 1);
  EXPECT_EQ(Rows(table), (std::vector<std::string>{"1:0", "2:4", "3:96"}));
  column.UpdateDisplay(0, 2, 1);  // without the packing, no marks leave the column empty
  EXPECT_TRUE(Rows(table).empty());
}

// The pay rows and the marked count part ways here: at a bet of 0 no pay is written, but the count
// still follows the marks.
TEST(KenoPayColumnTest, ABetOfZeroChangesNothing) {
  Table table;
  // Picking is switched on directly, in place of the bet click that the other tests make before
  // marking. That click would raise the bet above 0.
  table.board().EnablePicking();
  table.Mark({1, 2, 3});  // the bet is still the floor, 0
  EXPECT_TRUE(Rows(table).empty());
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/Marked"), "3");
}

TEST(KenoPayColumnTest, AShortColumnIsNeverWrittenPastItsRows) {
  Table table;
  KenoPaytableBoard& column = *KenoPaytableBoard::instance();
  // Both lists are cut alike, because a row needs a hit text and a win text. Ten spots give six
  // paying rows, of which the first three are written and the rest dropped.
  column.hitTexts.resize(3);
  column.winTexts.resize(3);
  table.engine.Click(kBetOne);
  table.Mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(Rows(table), (std::vector<std::string>{"5:5", "6:24", "7:146"}));
}

// The forced draw holds the same three numbers as the marks, so the catch is 3 of 3. Three spots
// pay on 2 and 3 catches, which pack into rows 0 and 1, so the winning index is 1: a row number,
// not a catch count.
TEST(KenoPayColumnTest, TheWinningRowLightsForASecondAndThenFlashes) {
  Table table;
  table.engine.Click(kBetOne);
  table.Mark({7, 3, 80});
  table.Force({7, 3, 80});
  table.engine.Click(kStart);
  table.engine.StepUntil([&table] { return table.state() == GameState::CollectWinnings; });
  KenoPaytableBoard& column = *KenoPaytableBoard::instance();
  const Engine::Color lit = column.hitTextFlashColor;
  // The color is read afresh at each call, since the flash keeps changing it between the checks.
  const auto rowColor = [&column] { return column.hitTexts[1]->color; };  // rows: 2 caught, 3 caught
  EXPECT_EQ(column.WinningTextIndex(), 1);
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/Hits"), "3");
  EXPECT_EQ(rowColor(), lit);
  EXPECT_EQ(column.winTexts[1]->color, lit);
  table.engine.Advance(1.2);  // lit for 1 + 0.5 seconds
  EXPECT_EQ(rowColor(), lit);
  // The three checks fall near 1.2, 1.7 and 2.2 seconds after the row lights. The changes come at
  // 1.5 and 2.0, at least 0.2 away from each check, so the length of one engine step does not
  // decide the result.
  table.engine.Advance(0.5);
  EXPECT_NE(rowColor(), lit);
  table.engine.Advance(0.5);
  EXPECT_EQ(rowColor(), lit);
  table.engine.Click(kBetOne);  // a new round's bet stops it
  EXPECT_NE(rowColor(), lit);
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/Hits"), "");
}

TEST(KenoPayColumnTest, HitsOnANonPayingCatchLightNothing) {
  Table table;
  table.engine.Click(kBetOne);
  table.Mark({7, 3, 80});
  KenoPaytableBoard& column = *KenoPaytableBoard::instance();
  // The handlers are called by hand, with no draw, which sets the catch to exactly 1 whatever the
  // balls would have been.
  column.OnHit(1);  // one of three pays nothing: no row shows it
  column.OnGameStateBegins(GameState::CollectWinnings);
  // -1 means that no row won and must not be used as an index. Row 0, which shows 2 catches, has
  // to keep its normal color.
  EXPECT_EQ(column.WinningTextIndex(), -1);
  EXPECT_NE(column.hitTexts[0]->color, column.hitTextFlashColor);
}

TEST(KenoPayColumnTest, SeePaysColumnSlots) {
  Engine::Testing::Harness engine;
  engine.LoadScene("Column", [](Engine::Scene&) {});
  Keno::Classic::KenoSeePaysColumn column;
  EXPECT_EQ(column.NumTexts(), 10);
  // HasMarkSpot is false for two separate reasons, both checked here: a slot in range that holds
  // no text, and an index past the end. Slots count from 0, so 10 is the first index out of range.
  EXPECT_FALSE(column.HasMarkSpot(3));  // a new record's slots are empty
  auto* text = Engine::GameObject::Create("Slot")->AddComponent<Engine::Text>();
  column.markedTexts[3] = text;
  EXPECT_TRUE(column.HasMarkSpot(3));
  EXPECT_FALSE(column.HasMarkSpot(10));
  column.WriteValue(3, 12500);
  EXPECT_EQ(text->text, "12,500");
  column.WriteValue(10, 1);  // beyond the slots: nothing
}

// ---------------------------------------------------------------- the help panel

constexpr const char* kInfoPanel = "Canvas/GameInfo/Container/Panel";

// Builds the name of one pay cell from spots and catch: 10 and 10 read "Pay10_10" on the see-pays
// page.
std::string Pay(const Table& table, int spots, int caught) {
  return table.engine.TextOf(Engine::Str(kInfoPanel, "/SeePaysPage/Pay", spots, "_", caught));
}

// Opening copies the game's bet into the panel. From then on the panel pages its own copy, and
// paging must not reach back into the game.
TEST(KenoPayColumnTest, TheHelpPanelOpensSilentlyOnTheGamesBetAndPagesItsOwn) {
  Table table;
  KenoGameInfo& info = *KenoGameInfo::Instance();
  EXPECT_FALSE(info.IsOpen());
  EXPECT_EQ(info.CurrentBet(), 1);  // a game bet of 0 shows bet 1
  table.engine.Click(kBetMax);
  // Drops the sounds of the bet click, so the count below covers the opening alone.
  Engine::AudioLog::Clear();
  table.engine.Click("Canvas/TopBar/Info");
  EXPECT_TRUE(info.IsOpen());
  EXPECT_EQ(Engine::AudioLog::PlayCount("keno_button"), 1);  // the info button's click; opening is silent
  EXPECT_EQ(table.engine.TextOf(Engine::Str(kInfoPanel, "/Bet")), "BET 5");
  EXPECT_EQ(Pay(table, 10, 10), "50,000");
  EXPECT_EQ(Pay(table, 2, 1), "");  // a catch that pays nothing keeps the scene's text
  EXPECT_FALSE(table.engine.IsInteractable(Engine::Str(kInfoPanel, "/BetUp")));

  // Two clicks take the panel from 5 to 3, where three of three pays 48 x 3 = 144.
  table.engine.Click(Engine::Str(kInfoPanel, "/BetDown"));
  table.engine.Click(Engine::Str(kInfoPanel, "/BetDown"));
  EXPECT_EQ(info.CurrentBet(), 3);
  EXPECT_EQ(Pay(table, 3, 3), "144");
  EXPECT_EQ(table.betting().GetCurrentBet(), 5);  // the game's bet is untouched
  // Called as a method, because the button goes dead at 1 and a click could not test the floor.
  // From 3, two calls reach 1 and the third must stay there.
  for (int i = 0; i < 3; ++i) info.BetDown();
  EXPECT_EQ(info.CurrentBet(), 1);  // never below 1
  EXPECT_FALSE(table.engine.IsInteractable(Engine::Str(kInfoPanel, "/BetDown")));

  // The help page replaces the pays page and takes the bet buttons off with it, as they only
  // matter to the pays.
  table.engine.Click(Engine::Str(kInfoPanel, "/Help"));
  EXPECT_TRUE(table.engine.IsDrawn(Engine::Str(kInfoPanel, "/HelpPage/Rules")));
  EXPECT_FALSE(table.engine.IsDrawn(Engine::Str(kInfoPanel, "/SeePaysPage")));
  EXPECT_FALSE(table.engine.IsDrawn(Engine::Str(kInfoPanel, "/BetUp")));
  Engine::AudioLog::Clear();
  table.engine.Click(Engine::Str(kInfoPanel, "/Close"));
  EXPECT_FALSE(info.IsOpen());
  EXPECT_EQ(Engine::AudioLog::PlayCount("keno_button"), 1);
}

TEST(KenoPayColumnTest, APanelThatCannotChangeItsBetStaysAtOne) {
  Table table;
  KenoGameInfo& info = *KenoGameInfo::Instance();
  info.canChangeBet = false;
  // The flag is cleared first, so both this call and the bet click after it run with paging off.
  // The game goes to its top bet, yet ten of ten still shows the pay for one credit.
  info.OnBetChanged(1);
  table.engine.Click(kBetMax);
  EXPECT_EQ(info.CurrentBet(), 1);
  EXPECT_EQ(Pay(table, 10, 10), "10,000");
}

}  // namespace
}  // namespace KenoTest
