// The forced-draw pick screen, marked by mouse.
#include <gtest/gtest.h>

#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

using Keno::KenoPickScreen;

// Opens the screen through the play bar's pick button in training mode.
void OpenScreen(Table& table) {
  // The pick button is not drawn outside training mode for an ordinary user, so the mode has to be
  // on before the click.
  table.playBar().SetTrainingMode(true);
  table.engine.Click(kPick);
  // Lets a step pass after the click, before the caller marks numbers.
  table.engine.Step();
}

TEST(KenoPickScreenTest, TwentyMarksCloseTheScreenAndMakeTheWholeDraw) {
  Table table;
  table.engine.Click(kBetOne);
  table.Mark({1, 2});
  OpenScreen(table);
  std::vector<int> order;
  // Twenty different numbers from 80 down to 23. They run downwards so that a draw that sorted
  // them would fail the comparison.
  for (int i = 0; i < 20; ++i) order.push_back(80 - 3 * i);
  for (int n : order) table.engine.Click(PickNumber(n));
  // No Close click was made: the twentieth mark shuts the screen by itself.
  EXPECT_FALSE(KenoPickScreen::Instance()->IsOpen());
  table.engine.Click(kStart);
  EXPECT_EQ(table.game().CurrentChosen()->chosen, order);
}

TEST(KenoPickScreenTest, MarkingTogglesClearEmptiesAndReopeningDropsTheMarks) {
  Table table;
  OpenScreen(table);
  table.engine.Click(PickNumber(5));
  table.engine.Click(PickNumber(9));
  table.engine.Click(PickNumber(5));  // unmarks 5
  EXPECT_EQ(KenoPickScreen::GetPicks(), std::vector<int>{9});
  EXPECT_FALSE(table.engine.IsDrawn(PickNumber(5) + "/Badge"));
  EXPECT_TRUE(table.engine.IsDrawn(PickNumber(9) + "/Badge"));

  table.engine.Click(Engine::Str(kPickPanel, "/Clear"));
  EXPECT_FALSE(KenoPickScreen::HasPicks());
  EXPECT_FALSE(table.engine.IsDrawn(PickNumber(9) + "/Badge"));

  // Closing and reopening differ: closing keeps the marks for the draw, while opening starts from
  // an empty list.
  table.engine.Click(PickNumber(12));
  table.engine.Click(Engine::Str(kPickPanel, "/Close"));
  EXPECT_EQ(KenoPickScreen::GetPicks(), std::vector<int>{12});  // kept for the next draw
  OpenScreen(table);
  EXPECT_FALSE(KenoPickScreen::HasPicks());
  EXPECT_FALSE(table.engine.IsDrawn(PickNumber(12) + "/Badge"));
}

TEST(KenoPickScreenTest, ForcedNumbersServeOneDrawOnly) {
  Table table;
  table.engine.Click(kBetOne);
  table.Mark({1, 2});
  table.Force({5, 6, 7, 8, 9});
  // Numbers are taken from the front, so a draw of three uses 5, 6 and 7 and leaves 8 and 9 in the
  // list.
  table.game().numDrawnNumbers = 3;  // a draw that uses only some of them
  table.engine.Click(kStart);
  EXPECT_EQ(table.game().CurrentChosen()->chosen, (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(KenoPickScreen::GetPicks(), (std::vector<int>{8, 9}));
  ASSERT_TRUE(table.PlayUntilPick());
  EXPECT_FALSE(KenoPickScreen::HasPicks());  // the next Pick clears what was left
}

// The forced picks replace the drawn numbers position by position up to the shorter length: {4, 2}
// over {10, 11, 12} leaves the 12. The call does not use the picks up, so GetNextPick still serves
// both, then -1 once the list is empty.
TEST(KenoPickScreenTest, UpdateWithPicksOverwritesAsFarAsEitherReaches) {
  Table table;
  table.Force({4, 2});
  EXPECT_EQ(KenoPickScreen::UpdateWithPicks({10, 11, 12}), (std::vector<int>{4, 2, 12}));
  EXPECT_EQ(KenoPickScreen::UpdateWithPicks({10}), (std::vector<int>{4}));
  EXPECT_EQ(KenoPickScreen::GetNextPick(), 4);
  EXPECT_EQ(KenoPickScreen::GetNextPick(), 2);
  EXPECT_EQ(KenoPickScreen::GetNextPick(), -1);
}

}  // namespace
}  // namespace KenoTest
