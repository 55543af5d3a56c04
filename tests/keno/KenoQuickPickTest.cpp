// The quick pick holds the board and START until it has ended: presses during it light nothing, a start is
// refused, its end outside Pick lights nothing, and nothing marks the board once the draw has begun; so rounds
// played with presses during quick picks return what the pay table returns (against an independent computation
// of the table's return).
#include <gtest/gtest.h>

#include <cmath>

#include "keno/core/KenoPaytableValues.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

bool QuickPickEnded(Table& table) {
  return table.engine.StepUntil([&table] { return !table.board().isQuickPicking; }, 600);
}

TEST(KenoQuickPickTest, PressesDuringAQuickPickLightNothingAndTheRoundPlaysEverySpotItMarked) {
  Table table;
  table.engine.Click(kBetOne);
  table.Mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  ASSERT_TRUE(table.engine.Click(kErase));
  ASSERT_TRUE(table.engine.Click(kQuickPick));
  table.engine.Advance(0.25);
  ASSERT_TRUE(table.board().isQuickPicking);
  ASSERT_GE(table.Marked().size(), 2u);  // enough for a ticket, had START been lit

  // Bet One and Bet Max during the quick pick: START, QUICK PICK and ERASE stay dark.
  table.engine.Click(kBetOne);
  EXPECT_FALSE(table.engine.IsInteractable(kStart));
  EXPECT_FALSE(table.engine.IsInteractable(kQuickPick));
  EXPECT_FALSE(table.engine.IsInteractable(kErase));
  table.engine.Click(kBetMax);
  EXPECT_FALSE(table.engine.IsInteractable(kStart));
  // The buttons' own handlers refuse too, whatever calls them.
  table.playBar().StartButtonPressed();
  table.playBar().QuickPickButtonPressed();
  EXPECT_EQ(table.state(), GameState::Pick);

  ASSERT_TRUE(QuickPickEnded(table));
  EXPECT_EQ(table.Marked().size(), 10u);
  EXPECT_TRUE(table.engine.IsInteractable(kStart));
  ASSERT_TRUE(table.engine.Click(kStart));
  table.engine.Step();
  ASSERT_EQ(table.state(), GameState::Draw);
  EXPECT_EQ(table.game().Record()->Picks, 10);
}

TEST(KenoQuickPickTest, NothingChangesTheBoardDuringADraw) {
  Table table;
  table.engine.Click(kBetOne);
  table.Mark({1, 2, 3});
  ASSERT_TRUE(table.engine.Click(kStart));
  table.engine.Step();
  ASSERT_EQ(table.state(), GameState::Draw);
  const std::vector<int> marked = table.Marked();

  // A quick pick asked for in the draw, by the button or by the board itself, marks nothing.
  table.playBar().QuickPickButtonPressed();
  table.board().isQuickPicking = false;
  table.board().StartRoutine(table.board().QuickPick([&table] { table.playBar().OnQuickPickComplete(); }));
  table.engine.Advance(1.5);
  EXPECT_EQ(table.Marked(), marked);
  // Its end lights none of the buttons the draw has put out.
  EXPECT_FALSE(table.engine.IsInteractable(kStart));
  EXPECT_FALSE(table.engine.IsInteractable(kQuickPick));
  EXPECT_FALSE(table.engine.IsInteractable(kBetOne));
  ASSERT_TRUE(table.PlayUntilPick());
}

// The table's return for a ticket of `spots`: every catch weighed by its chance, C(spots, h) C(80 - spots, 20 - h)
// / C(80, 20), times its pay per credit.
double TableReturn(const Keno::KenoPaytable& table, int spots) {
  const auto choose = [](int n, int k) {
    double c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
  };
  double sum = 0;
  for (int hits = 0; hits <= spots; ++hits)
    sum += choose(spots, hits) * choose(80 - spots, 20 - hits) / choose(80, 20) * table.PayFor(spots, hits);
  return sum;
}

TEST(KenoQuickPickTest, RoundsWithPressesDuringQuickPicksReturnWhatTheTableReturns) {
  // Four spots, so that the measured return settles within a few per cent over the rounds; every quick pick
  // repeats the four and is pressed at twice: Bet One and START while it marks.
  constexpr int kRounds = 10000;
  constexpr int kSpots = 4;
  Table table;
  // A quick table, so the rounds take a few frames each: the balls fly at once, the quick pick marks one spot in
  // three frames, and the presses come while it marks.
  table.manager().gameSpeed.assign(4, 0.01f);
  table.board().quickPickSpeed = 0.05f;
  Keno::KenoDrawAnimation::Instance()->delayBetweenDrawAnimationAndChosenRelease = 0.02f;
  table.engine.Click(kBetOne);
  table.Mark({1, 2, 3, 4});
  long long staked = 0, won = 0;
  for (int round = 0; round < kRounds; ++round) {
    table.engine.Click(kBetOne);  // a bet press lights QUICK PICK after a round
    ASSERT_TRUE(table.engine.Click(kQuickPick)) << "round " << round;
    table.engine.Step(4);
    table.engine.Click(kBetOne);
    table.engine.Click(kStart);
    ASSERT_TRUE(QuickPickEnded(table));
    ASSERT_TRUE(table.engine.Click(kStart)) << "round " << round;
    table.engine.Step();
    ASSERT_EQ(table.game().Record()->Picks, kSpots);
    staked += table.betting().GetCurrentBet();
    ASSERT_TRUE(table.engine.StepUntil(
        [&table] {
          if (table.engine.IsDrawn(kJam)) table.engine.Click(kJam);
          return table.state() == GameState::Pick;
        },
        2000));
    won += table.game().Winnings();
    ASSERT_EQ(table.Marked().size(), static_cast<size_t>(kSpots));
  }
  const double expected = TableReturn(*table.manager().GetPaytable(), kSpots);
  const double measured = static_cast<double>(won) / static_cast<double>(staked);
  // Four spots' pays spread the return of 10,000 rounds by about 4 per cent (one standard deviation).
  EXPECT_NEAR(measured, expected, 0.15) << "expected " << expected;
}

}  // namespace
}  // namespace KenoTest
