// The prompt line of classic keno through a round: its states, the after-round texts, the suffix rule, the
// banner and the flashing.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "keno/display/KenoBetNag.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

using Keno::Classic::KenoBetNag;
using State = KenoBetNag::State;

constexpr const char* kPrompt = "Canvas/Board/Prompt";
constexpr const char* kBanner = "Canvas/Board/Banner";

KenoBetNag& Nag(const Table& table) { return *table.engine.Find(kPrompt)->GetComponent<KenoBetNag>(); }

TEST(KenoPromptTest, ThePromptFollowsTheRound) {
  Table table;
  KenoBetNag& nag = Nag(table);
  EXPECT_EQ(nag.CurrentState(), State::PreBet);
  EXPECT_EQ(table.engine.TextOf(kPrompt), "PLACE YOUR BET");
  table.engine.Click(kBetOne);
  EXPECT_EQ(table.engine.TextOf(kPrompt), "MARK 2 TO 10 SPOTS OR RAISE YOUR BET");

  struct MarkCase {
    int number;
    State state;
  };
  // With a minimum of 2 and a maximum of 10: 1 spot asks for more, 2 to 9 ask for start, 10 is the maximum.
  const MarkCase marks[] = {{1, State::PickMinSpots}, {2, State::Pick}, {3, State::Pick}, {4, State::Pick},
                            {5, State::Pick}, {6, State::Pick}, {7, State::Pick}, {8, State::Pick},
                            {9, State::Pick}, {10, State::PickMaxSpots}};
  for (const MarkCase& m : marks) {
    table.engine.Click(Cell(m.number));
    EXPECT_EQ(nag.CurrentState(), m.state) << m.number << " marked";
  }
  EXPECT_EQ(table.engine.TextOf(kPrompt), "10 SPOTS MARKED - PRESS START");
  table.engine.Click(Cell(10));
  EXPECT_EQ(table.engine.TextOf(kPrompt), "PRESS START OR RAISE YOUR BET");
  table.engine.Click(kBetMax);  // at the maximum bet the suffix is never added
  EXPECT_EQ(nag.CurrentState(), State::Bet);
  EXPECT_EQ(table.engine.TextOf(kPrompt), "MARK 2 TO 10 SPOTS");

  table.engine.Click(kStart);
  EXPECT_EQ(nag.CurrentState(), State::Game);
  EXPECT_FALSE(nag.IsFlashing);
  EXPECT_FALSE(table.engine.IsDrawn(kPrompt));  // it was flashing: it goes for the draw
  ASSERT_TRUE(table.PlayUntilPick());
  EXPECT_EQ(nag.CurrentState(), State::PreBet);
  EXPECT_EQ(table.engine.TextOf(kPrompt), "PRESS START TO PLAY AGAIN OR CHANGE YOUR BET");
  table.engine.Click(kBetOne);
  EXPECT_EQ(table.engine.TextOf(kPrompt), "MARK YOUR SPOTS OR PRESS START OR RAISE YOUR BET");
}

TEST(KenoPromptTest, TextAndBannerTakeTurnsAndTheBannerGoesAtTheMaximumBet) {
  Table table;
  KenoBetNag& nag = Nag(table);
  ASSERT_TRUE(nag.IsFlashing);
  const bool textFirst = table.engine.IsDrawn(kPrompt);
  table.engine.Advance(nag.flashRate);
  EXPECT_NE(table.engine.IsDrawn(kPrompt), textFirst);
  EXPECT_EQ(table.engine.IsDrawn(kBanner), textFirst);  // the banner shows while the text does not

  table.engine.Click(kBetMax);
  EXPECT_TRUE(nag.BannerDisabled());
  for (int i = 0; i < 4; ++i) {
    table.engine.Advance(nag.flashRate);
    EXPECT_FALSE(table.engine.IsDrawn(kBanner));
  }
  table.playBar().EnableBetButtons();
  table.engine.Click(kBetOne);  // below the maximum again
  EXPECT_FALSE(nag.BannerDisabled());
}

TEST(KenoPromptTest, WithoutAFlashRateTheTextStaysSteady) {
  Table table;
  KenoBetNag& nag = Nag(table);
  nag.StopFlash();
  nag.flashRate = 0;
  table.engine.Click(kBetOne);
  for (int i = 0; i < 5; ++i) {
    table.engine.Advance(0.7);
    EXPECT_FALSE(table.engine.IsDrawn(kBanner));
  }
  EXPECT_FALSE(nag.IsFlashing);
  EXPECT_EQ(table.engine.Find(kPrompt)->GetComponent<Engine::Text>()->text, "MARK 2 TO 10 SPOTS OR RAISE YOUR BET");
}

TEST(KenoPromptTest, AQuickPickPromptsOnceForItsFinalCount) {
  Table table;
  KenoBetNag& nag = Nag(table);
  table.engine.Click(kBetOne);
  table.engine.Click(kQuickPick);
  EXPECT_FALSE(nag.IsFlashing);
  table.engine.Step(10);
  EXPECT_EQ(nag.CurrentState(), State::Bet);  // marks during the pick change nothing
  table.engine.StepUntil([&table] { return !table.board().isQuickPicking; });
  EXPECT_EQ(nag.CurrentState(), State::Pick);
  EXPECT_EQ(nag.PriorState(), State::Bet);
}

TEST(KenoPromptTest, AStateBeginAlwaysRefreshesTheText) {
  Table table;
  KenoBetNag& nag = Nag(table);
  Engine::Text& text = *table.engine.Find(kPrompt)->GetComponent<Engine::Text>();
  text.text = "stale";
  nag.UpdateState(State::PreBet);  // the same state: untouched
  EXPECT_EQ(text.text, "stale");
  nag.OnGameStateBegins(GameState::Bonus);
  EXPECT_EQ(text.text, "PLACE YOUR BET");
}

}  // namespace
}  // namespace KenoTest
