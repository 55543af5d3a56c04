// Free-draws keno played by mouse: the trigger (a win and the last ball on a spot), the twelve free draws at x2
// with their 0 s and 3 s gaps, the bonus total and the closing roll-up, the replay of the triggering board, one
// report for the whole round, and the pay column's guard against a hit text that is not a number.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoPaytableValues.h"
#include "keno/games/isamire/IsamireKeno.h"
#include "keno/games/isamire/IsamireKenoScene.h"
#include "keno/games/isamire/IsamireKenoViews.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

using namespace Keno::Isamire;

constexpr int kSpots[] = {10, 20, 30};  // three spots: two caught pay 3 a credit, three 19

struct FreeDrawsTable : Table {
  FreeDrawsTable() : Table(IsamireKenoScene::kName, IsamireKenoScene::Build) {}

  IsamireKenoGame& isamire() const { return *IsamireKenoGame::GetInstance(); }
  IsamireKenoBoardValue& cell(int number) const {
    return *dynamic_cast<IsamireKenoBoardValue*>(board().values[static_cast<size_t>(number - 1)].Get());
  }
  // Bet 1, the three spots, `balls` forced as a draw of that many, and Start.
  void PlayBase(std::initializer_list<int> balls, bool reverse = false) {
    engine.Click(kBetOne);
    Mark({kSpots[0], kSpots[1], kSpots[2]});
    Force(balls);
    game().numDrawnNumbers = static_cast<int>(balls.size());
    Keno::KenoDrawAnimation::Instance()->reverseDrawTargets = reverse;
    engine.Click(kStart);
    engine.StepUntil([this] { return state() != GameState::Draw; }, 2000);
  }
  int Count(const char* state) const { return static_cast<int>(std::count(journal.begin(), journal.end(), state)); }
};

TEST(IsamireKenoTest, TheBonusNeedsAWinAndTheLastBallOnASpotAndTheScarabMarksTheLastBallEitherWay) {
  struct Case {
    const char* what;
    std::initializer_list<int> balls;
    bool reverse;
    bool bonus;
    int scarab, win;
  };
  const Case cases[] = {
      {"a win, the last ball on a spot", {10, 55, 20}, false, true, 20, 3},
      {"the last ball on a spot but no win", {55, 60, 20}, false, false, 20, 0},
      {"a win, the last ball off the spots", {10, 20, 55}, false, false, 55, 3},
      // Shown from the last number to the first: the first number is the ball shown last.
      {"reversed, the first number on a spot", {20, 55, 10}, true, true, 20, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreeDrawsTable table;
    Engine::AudioLog::Clear();
    table.PlayBase(c.balls, c.reverse);
    EXPECT_EQ(table.state() == GameState::Bonus, c.bonus);
    EXPECT_EQ(table.isamire().RoundWinnings(), c.win);
    EXPECT_TRUE(table.cell(c.scarab).scarabObject);
    // The board's own hit sound is held back for a last ball on a spot; the trigger plays the final hit.
    EXPECT_EQ(Engine::AudioLog::PlayCount("isamire_hit_final"), c.bonus ? 1 : 0);
    if (c.bonus) {
      EXPECT_EQ(Engine::AudioLog::PlayCount("keno_hit"), 1);
      continue;
    }
    ASSERT_TRUE(table.PlayUntilPick());
    EXPECT_EQ(table.manager().Credits(), 9999 + c.win);
    EXPECT_TRUE(table.engine.IsDrawn("Canvas/Draw/ScarabNotice"));
    table.engine.Click(kStart);  // the next round's clearing takes the scarab and the notice away
    EXPECT_FALSE(table.cell(c.scarab).scarabObject);
    EXPECT_FALSE(table.engine.IsDrawn("Canvas/Draw/ScarabNotice"));
  }
}

// The whole bonus: trigger, curtain, twelve free draws of `freeBalls` balls, curtain, replay and roll-up.
struct BonusRun {
  explicit BonusRun(int freeBalls) {
    table.services.tracking = false;
    Keno::KenoGameStateManager::SetGameSpeed(3);
    drawn = Keno::KenoGameStateManager::OnGameStateBegins.Add([this](GameState s) {
      const float now = Engine::Time::time();
      if (s == GameState::Draw) drawStarts.push_back(now);
      if (s == GameState::Pick) pickStarts.push_back(now);
    });
    freeDrawDone = IsamireKenoDrawAnimation::OnDrawComplete.Add([this](IsamireKenoBoardValue*) {
      // After the game's own handler: the trigger has just switched the free draws on, a free draw has counted.
      if (!table.isamire().isBonusRound || table.isamire().BonusRoundsRemaining() == kFreeDraws) return;
      multipliers.push_back(table.game().Multiplier());
      expectedBonus += Keno::KenoGameStateManager::WinningsRule(
          Keno::KenoPaytableValues::GetPaytable(Keno::KenoPaytable::Key::Isamire), 3, table.board().Hits(), 1, 2.0f);
      creditsDuringBonus.push_back(table.manager().Credits());
    });
    table.PlayBase({10, 55, 20});
    table.game().numDrawnNumbers = freeBalls;
    // The opening curtain, then the free draws, until the closing curtain has ended.
    table.engine.StepUntil([this] { return IsamireKenoBonusAnimation::hasBonusStarted; }, 1000);
    curtainEnd = Engine::Time::time();
    table.engine.StepUntil([this] { return !IsamireKenoBonusAnimation::hasBonusStarted; }, 30000);
  }
  ~BonusRun() {
    Keno::KenoGameStateManager::OnGameStateBegins.Remove(drawn);
    IsamireKenoDrawAnimation::OnDrawComplete.Remove(freeDrawDone);
  }

  FreeDrawsTable table;
  Engine::EventHandle drawn, freeDrawDone;
  std::vector<float> drawStarts, pickStarts, multipliers;
  std::vector<int> creditsDuringBonus;
  int expectedBonus = 0;
  float curtainEnd = 0;
};

TEST(IsamireKenoTest, TwelveFreeDrawsPayTwiceTheTableAndReachTheCreditsOnceAfterTheClosingCurtain) {
  BonusRun run(20);
  FreeDrawsTable& table = run.table;
  ASSERT_GT(run.expectedBonus, 0) << "the seeded free draws should win something";
  // Thirteen draws: the trigger and twelve free ones, each at x2, none taking a bet or moving the credits.
  ASSERT_EQ(run.drawStarts.size(), 13u);
  EXPECT_EQ(run.multipliers, std::vector<float>(12, 2.0f));
  EXPECT_EQ(run.creditsDuringBonus, std::vector<int>(12, 9999));
  EXPECT_EQ(table.isamire().BonusRoundsRemaining(), 0);
  EXPECT_EQ(table.engine.TextOf("Canvas/BonusBar/Played/Value"), "12");
  EXPECT_EQ(table.engine.TextOf("Canvas/BonusBar/BonusWin/Value"), std::to_string(run.expectedBonus));
  // The first free draw as the opening curtain ends; each later one 3 s after the previous collect step ended.
  EXPECT_NEAR(run.drawStarts[1], run.curtainEnd, 0.05f);
  for (size_t i = 2; i < run.drawStarts.size(); ++i) {
    const auto pick = std::upper_bound(run.pickStarts.begin(), run.pickStarts.end(), run.drawStarts[i - 1]);
    ASSERT_NE(pick, run.pickStarts.end());
    EXPECT_NEAR(run.drawStarts[i] - *pick, 3.0f, 0.05f) << "free draw " << i;
  }

  // The closing curtain has ended: the triggering board is back, with its catch, scarab and paying row.
  EXPECT_FALSE(table.isamire().isBonusRound);
  EXPECT_EQ(table.board().Hits(), 2);
  EXPECT_EQ(table.game().Record()->Hits, 2);
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/Hits"), "2");
  EXPECT_TRUE(table.cell(20).scarabObject);
  EXPECT_EQ(table.engine.SpriteOf("Canvas/Board/Background"), "ui_panel");
  EXPECT_EQ(table.cell(55).ButtonImage()->color, table.cell(55).defaultDrawnSprite.color);
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/BonusWin"), "BONUS WIN " + std::to_string(run.expectedBonus));
  EXPECT_EQ(table.manager().Credits(), 9999);

  // Base win and free wins roll onto both meters together; the round is reported once, then the count resets.
  const int total = 3 + run.expectedBonus;
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() == GameState::Pick && !table.playBar().IsRollingUp(); }, 5000));
  EXPECT_EQ(table.manager().Credits(), 9999 + total);
  EXPECT_EQ(table.engine.TextOf(kWin), std::to_string(total));
  EXPECT_EQ(table.Count("ServerConnection"), 1);
  EXPECT_EQ(table.Count("Bonus"), 1);
  EXPECT_EQ(table.isamire().BonusRoundsRemaining(), 12);
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/Hits"), "2");  // still the triggering round's board

  table.engine.Click(kStart);  // the next draw erases it
  EXPECT_FALSE(table.cell(20).scarabObject);
  EXPECT_FALSE(table.engine.IsDrawn("Canvas/PayColumn/BonusWin"));
}

TEST(IsamireKenoTest, FreeDrawsThatWinNothingCloseOnTheEmptySplashAndPayOnlyTheBaseWin) {
  BonusRun run(1);  // one ball a draw never pays three spots
  FreeDrawsTable& table = run.table;
  EXPECT_EQ(run.expectedBonus, 0);
  EXPECT_EQ(table.engine.SpriteOf("Canvas/Curtain/PanelLeft"), "ui_button_gray");
  EXPECT_EQ(table.engine.TextOf("Canvas/Curtain/PanelRight/Caption"), "IS EMPTY");
  EXPECT_EQ(table.engine.Find("Canvas/Curtain/Winnings")->childCount(), 0);
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/BonusWin"), "BONUS WIN 0");
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() == GameState::Pick && !table.playBar().IsRollingUp(); }, 5000));
  EXPECT_EQ(table.manager().Credits(), 9999 + 3);
  EXPECT_EQ(table.Count("ServerConnection"), 1);
}

TEST(IsamireKenoTest, TheClosingCurtainShowsTheFreeWinInDigitsOverTheWinSplash) {
  FreeDrawsTable table;
  table.PlayBase({10, 55, 20});
  ASSERT_TRUE(table.engine.StepUntil([] { return IsamireKenoBonusAnimation::hasBonusStarted; }, 1000));
  // Straight to the closing curtain with a bonus total of 240.
  table.isamire().SetBonusWinnings(240);
  IsamireKenoBonusAnimation::Instance()->PlayBonusAnimation();
  table.engine.Advance(0.4);
  EXPECT_EQ(table.engine.SpriteOf("Canvas/Curtain/PanelLeft"), "ui_button_purple");
  EXPECT_FALSE(table.engine.Find("Canvas/Curtain/Winnings")->activeSelf());  // not before the panels have met
  table.engine.Advance(0.4);
  const Engine::GameObject* digits = table.engine.Find("Canvas/Curtain/Winnings");
  ASSERT_TRUE(digits->activeSelf());
  std::vector<std::string> names;
  for (const auto& child : digits->children()) {
    if (child->activeSelf()) names.push_back(child->name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Numeric_2", "Numeric_4", "Numeric_0"}));
  EXPECT_EQ(table.engine.SpriteOf("Canvas/Curtain/Winnings/Numeric_4"), "isamire_digit_4");
}

TEST(IsamireKenoTest, AHitTextThatIsNotANumberIsLoggedAndFlashesNothing) {
  FreeDrawsTable table;
  table.PlayBase({10, 20, 55});
  ASSERT_TRUE(table.PlayUntilPick());
  auto* column = IsamireKenoPaytableBoard::GetInstance();
  column->hitTexts[0]->text = "TWO";
  Engine::LogCapture log;
  column->ShowPreBonusWinnings();
  table.engine.Step(3);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "HIT TEXT 0 = TWO"));
  for (const auto& text : column->hitTexts) EXPECT_NE(text->color, column->hitTextFlashColor) << text->text;
}

}  // namespace
}  // namespace KenoTest
