// Every press a player makes at a poker table ends well, in every game of the app's own registry: one case per
// table (a root or hand-count scene, and one paytable variant per game and hand count: the variants of one table
// bet alike), so ctest runs them side by side.
// - Credits at the edge: from 0 credits to one above the full bet, each bet press by mouse (Bet One, Bet Max, Deal
//   and every other bet button the table shows: bet per hand or line, hand and line counts, side bets) leaves the
//   credits at 0 or above, and a round it deals is charged whole: the credits fall by exactly the round's bet, and
//   Bet Max with the full bet in hand deals the full bet.
// - No stall: Bet Max, Deal and Draw pressed frame after frame through rounds and their bonus features (four aces
//   picked on the pick board, and each of the board's forcing buttons, in untracked play) always leave Deal or Draw
//   to press once the presses stop.
// - No stall at turbo, in every variant (the paytable decides what ends a deal): four aces with a two picked for a
//   Bet Max round dealt in one go, then rounds as dealt, leave Deal or Draw to press.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "tests/app/PokerTables.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;

constexpr int kPlenty = 1000000;

using AppTests::PokerTables;


class Table : public RoundTest::SceneGame {
 public:
  Table(const std::string& scene, int credits)
      : SceneGame(scene, [] { SceneRegistry::RegisterAll(); }, credits),
        scene_(scene),
        canvas_(engine.Find("Cabinet/Bar") != nullptr ? "Cabinet/" : "Table/") {}

  // The table opened afresh, as a player comes back to it with `credits`.
  void Reopen(int credits) {
    Manager::SetCash(credits);  // the credits the player brings, not the last table's
    engine.LoadScene(std::string_view(scene_));
    engine.Step(6);
    Manager::SetCash(credits);
  }

  std::string Part(const std::string& part) const { return canvas_ + part; }
  bool Pressable(const std::string& path) const { return engine.IsPressable(path); }
  // A press where the player sees the control: false when it is not drawn or something else takes the press.
  bool Press(const std::string& path) { return Pressable(path) && engine.Click(path); }

  std::vector<std::string> PressableButtons() const { return engine.PressableButtons(); }

  // The round's bets are collected: an intercept before the deal (a multiplier's show) is not yet a deal.
  bool Dealt() const {
    const GameStateType state = Manager::GetState();
    return state == GameStateType::Dealing || state == GameStateType::WaitingForDraw || state == GameStateType::Drawing;
  }
  static int BetOnTable() {
    Poker::BettingSystem* bets = Poker::BettingSystem::GetInstance();
    return bets != nullptr ? bets->GetTotalBet() : 0;
  }
  // Deal or Draw (or Bet Max, which deals) takes a press, as the round's state asks.
  bool RoundCanGoOn() const {
    if (Manager::GetState() == GameStateType::WaitingForDraw) return Pressable(Part("Bar/Draw"));
    if (Manager::GetState() == GameStateType::WaitingForDeal)
      return Pressable(Part("Bar/Deal")) || Pressable(Part("Bar/BetMax"));
    return false;
  }

 private:
  std::string scene_;
  std::string canvas_;
};

// What a player does when a bonus feature waits on them: a tap on each of the table's own buttons outside its bars
// and hands (a wheel's spin, a pick), and a swipe across the middle of the table (a wheel spun by hand).
void PlayTheFeature(Table& table) {
  const auto within = [](const std::string& path, const std::string& part) {
    return path.find("/" + part) != std::string::npos;
  };
  for (const std::string& path : table.PressableButtons()) {
    if (!within(path, table.Part("")) || within(path, table.Part("Top/")) || within(path, table.Part("Bar/")) ||
        within(path, table.Part("Hands/")) || within(path, table.Part("PickBoard/")))
      continue;
    table.Press(path);
  }
  const Engine::Vector2 middle = table.engine.ScreenCenterOf(table.Part("Hands"));
  table.engine.PointerDown(middle);
  table.engine.Step();
  table.engine.PointerMove(middle + Engine::Vector2{0, -120});
  table.engine.Step();
  table.engine.PointerUp(middle + Engine::Vector2{0, -120});
  table.engine.Step();
}

// The bet controls of a table: the bar's buttons but Draw, and any other button of the table outside its top bar
// and hands whose press changes the bet (a side bet), each tried on the table opened afresh.
std::vector<std::string> BetControls(Table& table) {
  std::vector<std::string> controls, others;
  table.Reopen(kPlenty);
  for (const std::string& path : table.PressableButtons()) {
    const bool onBar = path.find("/Bar/") != std::string::npos;
    if (onBar && !path.ends_with("/Draw")) controls.push_back(path);
    if (!onBar && path.find("/Top/") == std::string::npos && path.find("/Hands/") == std::string::npos &&
        path.find("/Table/") != std::string::npos)
      others.push_back(path);
  }
  for (const std::string& path : others) {
    table.Reopen(kPlenty);
    const int before = Table::BetOnTable();
    if (table.Press(path) && (Table::BetOnTable() != before || table.Dealt())) controls.push_back(path);
  }
  return controls;
}

// Steps until the round is dealt, for at most `frames` frames: a completed bet can deal a few frames on.
bool DealtWithin(Table& table, int frames) {
  return table.engine.StepUntil([&table] { return table.Dealt(); }, frames);
}

// The full bet: what Bet Max deals with credits to spare (Deal pressed after it where Bet Max does not deal, and
// the table's own choices made first where the deal asks for them, as Glendor Keno's spots). `choose` says whether
// the deal asked for them.
int FullBet(Table& table, bool& choose) {
  table.Reopen(kPlenty);
  table.Press(table.Part("Bar/BetMax"));
  if (!DealtWithin(table, 60)) table.Press(table.Part("Bar/Deal"));
  choose = !DealtWithin(table, 60);
  if (choose) {
    PlayTheFeature(table);
    table.Press(table.Part("Bar/Deal"));
    DealtWithin(table, 60);
  }
  return kPlenty - Manager::GetCash();
}

// Every credit amount from 0 to one above the full bet; past 24 credits, the amounts around each multiple of the
// hand count and around the full bet, where one hand's step more or less is what a press must weigh.
std::vector<int> CreditAmounts(int full, int hands) {
  std::set<int> amounts;
  for (int c = 0; c <= std::min(full + 1, 24); ++c) amounts.insert(c);
  for (int k = 1; hands > 0 && k * hands <= full + 1; ++k)
    for (int d : {-1, 0, 1}) amounts.insert(k * hands + d);
  for (int d = -2; d <= 1; ++d) amounts.insert(std::max(0, full + d));
  return {amounts.begin(), amounts.end()};
}

class EveryPress : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryPress, LeavesTheCreditsAtZeroOrAboveAndChargesADealtRoundWhole) {
  const std::string& scene = GetParam();
  Table table(scene, kPlenty);
  const std::vector<std::string> controls = BetControls(table);
  ASSERT_FALSE(controls.empty()) << scene << " shows no bet control";
  bool choose = false;
  const int full = FullBet(table, choose);
  ASSERT_GT(full, 0) << scene << ": Bet Max with credits to spare dealt nothing";
  const int hands = Manager::GetHandsAvailable();
  for (const int credits : CreditAmounts(full, hands)) {
    for (const std::string& control : controls) {
      SCOPED_TRACE(scene + " with " + std::to_string(credits) + " credits, pressing " + control);
      table.Reopen(credits);
      // The control up to a dozen times (a ladder's steps), then Deal: each press is weighed on its own.
      for (int press = 0; press < 13 && !table.Dealt(); ++press) {
        if (!table.Press(press < 12 ? control : table.Part("Bar/Deal"))) continue;
        ASSERT_GE(Manager::GetCash(), 0) << "after press " << press + 1;
      }
      if (choose && !table.Dealt()) {
        PlayTheFeature(table);
        table.Press(table.Part("Bar/Deal"));
        ASSERT_GE(Manager::GetCash(), 0) << "after the table's choices and Deal";
      }
      if (!DealtWithin(table, 60)) continue;
      ASSERT_GE(Manager::GetCash(), 0);
      EXPECT_EQ(credits - Manager::GetCash(), Table::BetOnTable()) << "the round's bet is not what was charged";
      if (control.ends_with("Bar/BetMax") && credits >= full) {
        EXPECT_EQ(credits - Manager::GetCash(), full) << "Bet Max with the full bet in hand dealt less";
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// Bet Max, Deal and Draw in turn, a press landing every other frame, for `frames` frames, the player playing any
// feature that waits on them; then the presses stop and the table must come to rest with Deal or Draw to press.
void MashThenRest(Table& table, int frames) {
  const std::string presses[] = {table.Part("Bar/BetMax"), table.Part("Bar/Deal"), table.Part("Bar/Draw")};
  for (int frame = 0, turn = 0; frame < frames; ++turn) {
    // A feature that waits on the player is played now and then, the presses going on all through it.
    const GameStateType state = Manager::GetState();
    if (turn % 30 == 29 && (state == GameStateType::CollectWinnings || state == GameStateType::Custom)) PlayTheFeature(table);
    if (table.Press(presses[turn % 3])) {
      frame += 2;
    } else {
      table.engine.Step();
      ++frame;
    }
  }
  bool rests = false;
  for (int wait = 0; wait < 40 && !(rests = table.engine.StepUntil([&table] { return table.RoundCanGoOn(); }, 120)); ++wait)
    PlayTheFeature(table);
  EXPECT_TRUE(rests) << "the round stalls in " << Poker::NameOf(Manager::GetState())
                     << ": neither Deal nor Draw can be pressed";
}

// Four aces and a fifth card (`fifth`, a pick board row and card: a king by default) picked on the pick board for
// the next deal, with the forcing button `forcing` (if any) pressed first; false when the table has no pick board.
bool PickFourAces(Table& table, const std::string& forcing, const std::string& fifth = "Hearts/Card11") {
  // The board opens between rounds: a round left waiting for its draw is drawn first.
  for (int tries = 0; tries < 20 && Manager::GetState() != GameStateType::WaitingForDeal; ++tries) {
    if (!table.Press(table.Part("Bar/Draw"))) PlayTheFeature(table);
    table.engine.StepUntil([&table] { return table.RoundCanGoOn(); }, 300);
  }
  if (!table.Press(table.Part("Top/Pick"))) return false;
  table.engine.Step(2);
  if (!forcing.empty()) table.Press(forcing);
  for (const char* suit : {"Spades", "Hearts", "Diamonds", "Clubs"})
    table.Press(table.Part(std::string("PickBoard/Rows/") + suit + "/Card12"));
  table.Press(table.Part("PickBoard/Rows/" + fifth));
  table.Press(table.Part("PickBoard/Return"));
  table.engine.Step(2);
  return true;
}

TEST_P(EveryPress, PressedOnEveryFrameARoundAndItsBonusNeverStall) {
  const std::string& scene = GetParam();
  Table table(scene, kPlenty);
  ASSERT_TRUE(table.RoundCanGoOn()) << scene << " opens with neither Deal nor Bet Max to press";
  // A round as dealt, then the feature rounds the pick board can force.
  MashThenRest(table, 900);
  if (::testing::Test::HasFailure()) return;
  std::vector<std::string> forcing = {""};
  if (table.Press(table.Part("Top/Pick"))) {
    table.engine.Step(2);
    for (const std::string& path : table.PressableButtons())
      if (path.find("PickBoard/Forcing/") != std::string::npos) forcing.push_back(path);
    table.Press(table.Part("PickBoard/Return"));
    table.engine.Step(2);
  }
  for (const std::string& force : forcing) {
    SCOPED_TRACE(scene + (force.empty() ? std::string(" with four aces") : " forced by " + force));
    if (!PickFourAces(table, force)) break;
    MashThenRest(table, 1500);
    if (::testing::Test::HasFailure()) return;
  }
}

// At turbo the deal is finished in one go, so an evaluator's unbeatable answer has to end it there as it does card by
// card: four aces with a two (the top award on the deal in some paytables, a hand to draw to in others) dealt at
// Bet Max, then rounds as dealt, always leave Deal or Draw to press.
class EveryVariant : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryVariant, AtTurboFourAcesWithATwoNeverStall) {
  const std::string& scene = GetParam();
  Table table(scene, kPlenty);
  Manager::SetGameSpeed(1, 0.0f);
  if (!PickFourAces(table, "", "Clubs/Card0")) GTEST_SKIP() << scene << " has no pick board";
  MashThenRest(table, 300);
}

// A table opened on no credits has nothing to bet with; the credits that then arrive (a top-up, the server's
// balance) must give the player the bet buttons they cover, Bet Max included, without a round played first.
TEST_P(EveryPress, TheBetButtonsFollowTheCreditsThatArriveAfterOpeningOnNone) {
  const std::string& scene = GetParam();
  Table table(scene, 0);
  table.Reopen(0);
  table.engine.Step(2);
  Manager::SetCash(kPlenty);
  table.engine.Step(2);
  const std::string betMax = table.Part("Bar/BetMax");
  if (table.engine.Find(betMax) == nullptr || !table.engine.IsDrawn(betMax)) GTEST_SKIP() << scene << " has no Bet Max";
  EXPECT_TRUE(table.Pressable(betMax)) << scene << ": Bet Max stays off with " << kPlenty << " credits";
  EXPECT_TRUE(table.RoundCanGoOn()) << scene;
}

INSTANTIATE_TEST_SUITE_P(PokerTables, EveryPress, ::testing::ValuesIn(PokerTables()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(PokerTables, EveryVariant, ::testing::ValuesIn(PokerTables(true)),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
