// The bet of classic keno (floor 0, maximum 5) pressed through the play bar: raising, wrapping, restarting at the
// first press of a round, the maximum and the automatic start.
#include <gtest/gtest.h>

#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

// Presses the bet and start buttons of classic keno and compares the bet, its text, the button
// locks and the order of the bet events. BetCase holds one row of the first test: the presses and
// what they should leave behind. The tests build fresh tables, because the bet stays from round to
// round within a game. A round is played in a fixed order: a bet press opens the board, then come
// the marks, then START, and PlayUntilPick runs the draw to its end.
struct BetCase {
  const char* what;
  std::vector<const char*> presses;  // buttons pressed in a fresh game, in order
  int bet;
  bool betButtonsLive;
  bool isMax;
};

TEST(KenoBettingTest, BetButtonsRaiseWrapAndStopAtTheMaximum) {
  const BetCase cases[] = {
      {"a fresh game", {}, 0, true, false},
      {"one press plays the lowest bet", {kBetOne}, 1, true, false},
      {"five presses reach the maximum and lock the bet buttons", {kBetOne, kBetOne, kBetOne, kBetOne, kBetOne}, 5, false, true},
      {"bet max", {kBetMax}, 5, false, true},
      {"a press on a locked bet button does nothing", {kBetMax, kBetOne}, 5, false, true},
  };
  for (const BetCase& c : cases) {
    // A new table for each row keeps the presses of one row from adding to the bet of the next.
    Table table;
    // The result of Click is not checked, since the last row presses a button that BET MAX has
    // just locked.
    for (const char* press : c.presses) table.engine.Click(press);
    EXPECT_EQ(table.betting().GetCurrentBet(), c.bet) << c.what;
    EXPECT_EQ(table.engine.TextOf("Canvas/PlayBar/Bet"), Engine::Str("BET ", c.bet)) << c.what;
    EXPECT_EQ(table.engine.IsInteractable(kBetOne), c.betButtonsLive) << c.what;
    EXPECT_EQ(table.engine.IsInteractable(kBetMax), c.betButtonsLive) << c.what;
    EXPECT_EQ(table.betting().IsBetMax(), c.isMax) << c.what;
  }
}

TEST(KenoBettingTest, PastTheMaximumTheBetWrapsToTheLowestPlayableBet) {
  Table table;
  table.engine.Click(kBetMax);
  // BET MAX locked the bet buttons, so without this the next click would do nothing and the bet
  // would stay at 5. With them live, the press goes from 5 to 1 and skips the floor of 0.
  table.playBar().EnableBetButtons();  // as the end of a quick pick does
  table.engine.Click(kBetOne);
  EXPECT_EQ(table.betting().GetCurrentBet(), 1);
  EXPECT_FALSE(table.betting().IsBetMax());
}

TEST(KenoBettingTest, TheFirstPressOfARoundRestartsARaisedBet) {
  Table table;
  // Four presses stop one short of the maximum on purpose. From 4 a plain raise would give 5 and a
  // restart gives 1, while from 5 the wrap would give 1 as well and prove nothing.
  for (int i = 0; i < 4; ++i) table.engine.Click(kBetOne);
  table.Mark({5, 6});
  table.engine.Click(kStart);
  ASSERT_TRUE(table.PlayUntilPick());
  EXPECT_EQ(table.betting().GetCurrentBet(), 4);  // the bet stays between rounds
  EXPECT_TRUE(table.engine.IsInteractable(kStart));  // so start replays it
  table.engine.Click(kBetOne);
  EXPECT_EQ(table.betting().GetCurrentBet(), 1);  // not 5
}

TEST(KenoBettingTest, BetMaxAtTheStartOfARoundOpensTheBoardAndClearsTheLastRound) {
  Table table;
  table.engine.Click(kBetOne);
  table.Mark({1, 2, 3});
  table.engine.Click(kStart);
  ASSERT_TRUE(table.PlayUntilPick());
  // The board must be closed here, or finding it open after BET MAX would say nothing about the
  // press.
  ASSERT_FALSE(table.board().pickingEnabled);
  std::vector<std::string> events;
  // Added after the first round, so the list holds just the events of the BET MAX press. The bet
  // change has to come before the maximum.
  Keno::KenoBettingSystem::OnBetChanged.Add([&events](int bet) { events.push_back(Engine::Str("bet ", bet)); });
  Keno::KenoBettingSystem::OnBetMaxPressed.Add([&events] { events.push_back("max"); });

  table.engine.Click(kBetMax);
  EXPECT_EQ(events, (std::vector<std::string>{"bet 5", "max"}));
  EXPECT_TRUE(table.board().pickingEnabled);
  EXPECT_EQ(table.board().Hits(), 0);
  EXPECT_TRUE(table.game().DrawBag().size() == 80u);
  EXPECT_EQ(table.Marked(), (std::vector<int>{1, 2, 3}));  // the marks stay
  EXPECT_TRUE(table.engine.Find("Canvas/Draw/Balls")->childCount() == 21);  // the balls are gone
  EXPECT_FALSE(table.engine.IsInteractable(kBetOne));
}

TEST(KenoBettingTest, TheAutomaticStartFollowsTheBetEvents) {
  Table table;
  table.betting().maxBetAutoStart = true;
  std::vector<std::string> events;
  Keno::KenoBettingSystem::OnBetChanged.Add([&events, &table](int) { events.push_back(Engine::Str("bet in ", Keno::NameOf(table.state()))); });
  Keno::KenoBettingSystem::OnBetMaxPressed.Add([&events, &table] { events.push_back(Engine::Str("max in ", Keno::NameOf(table.state()))); });
  table.engine.Click(kBetOne);
  table.Mark({9, 10});
  // The first bet press has already logged its own event; clearing leaves only those of BET MAX.
  events.clear();
  table.engine.Click(kBetMax);
  // Both handlers still see Pick, yet the state is Draw once the click is done: the automatic
  // start comes after both events, so listeners hear the new bet before the draw begins.
  EXPECT_EQ(events, (std::vector<std::string>{"bet in Pick", "max in Pick"}));
  EXPECT_EQ(table.state(), GameState::Draw);
  EXPECT_FALSE(table.board().pickingEnabled);
  EXPECT_FALSE(table.engine.IsInteractable(kQuickPick));  // no quick pick under a running draw
  EXPECT_FALSE(table.engine.IsInteractable(kStart));
}

TEST(KenoBettingTest, AFloorBetKeepsTheStartButtonLockedWhateverTheMarks) {
  Table table;
  // Opened directly because a bet press, the usual way, would also lift the bet off its floor of
  // 0.
  table.board().EnablePicking();  // marks without a bet press
  table.Mark({1, 2, 3, 4});
  EXPECT_EQ(table.board().numPicked, 4);
  EXPECT_FALSE(table.engine.IsInteractable(kStart));
  // The four marks stay as they are; the bet going from 0 to 1 is enough to light START.
  table.engine.Click(kBetOne);
  EXPECT_TRUE(table.engine.IsInteractable(kStart));
}

}  // namespace
}  // namespace KenoTest
