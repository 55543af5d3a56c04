// Egg-bonus keno played by mouse: three eggs laid off the marks one game-speed step apart with the bet after the
// third, x4 and x8 for two and three hatched eggs (none for one, nothing without a win), the multiplier header,
// the themed animations in turn, the idle pterodactyl and the prompt banner's pictures.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "keno/games/wubblet/WubbletKenoScene.h"
#include "tests/keno/EggKenoTable.h"

namespace KenoTest {
namespace {

using namespace Keno::Wubblet;

constexpr const char* kHeader = "Canvas/PayColumn/MultiplierHeader";

struct Wubblet : EggTable {
  Wubblet() : EggTable(WubbletKenoScene::kName, WubbletKenoScene::Build) {}
};

TEST(WubbletKenoTest, ThreeEggsAreLaidOffTheMarksOneStepApartAndTheBetIsTakenAfterTheThird) {
  Wubblet table;
  table.engine.Click(kBetOne);
  table.Mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  table.game().numDrawnNumbers = 1;
  const float step = Keno::KenoGameStateManager::GetGameSpeed();
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    const int credits = table.manager().Credits();
    Engine::AudioLog::Clear();
    ASSERT_TRUE(table.engine.Click(kStart));
    EXPECT_EQ(table.eggs().numEggsDrawn, 1);
    EXPECT_EQ(table.manager().Credits(), credits);  // the change to Draw waits for the eggs
    table.engine.Advance(step - 0.02);
    EXPECT_EQ(table.eggs().numEggsDrawn, 1);
    table.engine.Advance(0.04);
    EXPECT_EQ(table.eggs().numEggsDrawn, 2);
    EXPECT_EQ(table.manager().Credits(), credits);
    table.engine.Advance(step);
    EXPECT_EQ(table.eggs().numEggsDrawn, 3);
    EXPECT_EQ(table.state(), GameState::Draw);
    EXPECT_EQ(table.manager().Credits(), credits - 1);
    EXPECT_EQ(Engine::AudioLog::PlayCount("wubblet_egg_draw"), 3);
    const std::vector<int> eggs = table.EggNumbers();
    ASSERT_EQ(eggs.size(), 3u);
    EXPECT_EQ(std::set<int>(eggs.begin(), eggs.end()).size(), 3u) << "eggs never share a cell";
    for (int egg : eggs) EXPECT_GT(egg, 10) << "eggs never lie on a mark";
    ASSERT_TRUE(table.PlayUntilPick());
  }
  table.engine.Click(kStart);  // the next round's clearing takes the old eggs away before laying new ones
  EXPECT_EQ(table.EggNumbers().size(), 1u);
}

TEST(WubbletKenoTest, TwoHatchedEggsPayFourTimesThreeEightTimesAndOneNoMore) {
  constexpr int kSeed = 4242;
  const std::vector<int> e = EggsFrom(WubbletKenoScene::kName, WubbletKenoScene::Build, {1, 2, 3, 4, 5}, kSeed);
  ASSERT_EQ(e.size(), 3u);
  struct Case {
    const char* what;
    std::vector<int> balls;
    int eggsHit, multiplier, win;
    const char* header;  // "" when hidden
    const char* twoCaughtPay;  // the pay column's row for two caught (1 a credit)
  };
  // Five spots at bet 1: three caught pay 2.
  const Case cases[] = {
      {"one egg", {1, 2, 3, e[0]}, 1, 1, 2, "", "1"},
      {"two eggs", {1, 2, 3, e[0], e[1]}, 2, 4, 8, "4X WIN", "4"},
      {"three eggs", {e[0], 1, e[1], 2, e[2], 3}, 3, 8, 16, "8X WIN", "8"},
      {"two eggs and no win", {1, e[0], e[1]}, 2, 4, 0, "", "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Wubblet table;
    table.Start({1, 2, 3, 4, 5}, c.balls, static_cast<int>(c.balls.size()), kSeed);
    ASSERT_EQ(table.EggNumbers(), e) << "the seeded eggs lie where the dry round put them";
    Engine::AudioLog::Clear();
    ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() != GameState::Draw; }, 2000));
    EXPECT_EQ(table.game().Multiplier(), static_cast<float>(c.multiplier));
    EXPECT_EQ(table.eggs().numEggsHit, c.eggsHit);
    EXPECT_EQ(table.game().Winnings(), c.win);
    EXPECT_EQ(table.engine.IsDrawn(kHeader), *c.header != '\0');
    if (*c.header != '\0') {
      EXPECT_EQ(table.engine.TextOf(kHeader), c.header);
    }
    EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/Win0"), c.twoCaughtPay);
    EXPECT_EQ(Engine::AudioLog::PlayCount("wubblet_egg_hatch"), c.eggsHit);
    ASSERT_TRUE(table.PlayUntilPick());
    EXPECT_EQ(table.manager().Credits(), 9999 + c.win);
    table.engine.Click(kStart);
    EXPECT_EQ(table.game().Multiplier(), 1);
    EXPECT_EQ(table.eggs().numEggsHit, 0);
  }
}

TEST(WubbletKenoTest, TheThemedAnimationsTakeTurnsAndOnlyTheFourthRattlesItsBones) {
  Wubblet table;
  auto* animation = WubbletKenoDrawAnimation::GetInstance();
  const char* names[] = {"Raptor", "Stomper", "Roarer", "Bones", "Raptor"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    Engine::AudioLog::Clear();
    animation->TriggerWubbletAnimation();
    table.engine.Step();
    EXPECT_TRUE(table.engine.IsDrawn(Engine::Str("Canvas/Board/", names[i])));
    table.engine.Advance(2.1);
    EXPECT_EQ(Engine::AudioLog::PlayCount("wubblet_bones"), i == 3 ? 1 : 0);
    table.engine.Advance(0.5);  // the crossing is over: hidden again
    EXPECT_FALSE(table.engine.IsDrawn(Engine::Str("Canvas/Board/", names[i])));
  }
}

TEST(WubbletKenoTest, ThePterodactylFliesWhenThePlayerWaitsAndStartStopsItsTimer) {
  Wubblet table;
  auto& bar = *WubbletKenoPlayBar::GetInstance();
  constexpr const char* kFlyer = "Canvas/PlayBar/Pterodactyl";
  ASSERT_TRUE(bar.IdleTimerRunning());
  Engine::AudioLog::Clear();
  table.engine.StepUntil([&] { return table.engine.IsDrawn(kFlyer); }, 60 * 61);
  ASSERT_TRUE(table.engine.IsDrawn(kFlyer));
  EXPECT_TRUE(bar.betNag->forceHidden);
  table.engine.Advance(1.6);
  EXPECT_EQ(Engine::AudioLog::PlayCount("wubblet_screech"), 1);
  table.engine.Advance(1.6);  // the flight is over: the banner back, a new wait begun
  EXPECT_FALSE(table.engine.IsDrawn(kFlyer));
  EXPECT_FALSE(bar.betNag->forceHidden);
  EXPECT_TRUE(bar.IdleTimerRunning());

  // Start in the middle of a flight: no screech, the flight ends, and no new wait outside Pick.
  table.engine.StepUntil([&] { return table.engine.IsDrawn(kFlyer); }, 60 * 61);
  Engine::AudioLog::Clear();
  table.engine.Click(kBetOne);
  table.Mark({1, 2, 3});
  table.engine.Click(kStart);
  EXPECT_FALSE(bar.IdleTimerRunning());
  table.engine.Advance(1.0);
  EXPECT_EQ(Engine::AudioLog::PlayCount("wubblet_screech"), 0);
  table.engine.Advance(3.0);
  EXPECT_FALSE(table.engine.IsDrawn(kFlyer));
  EXPECT_NE(table.state(), GameState::Pick);
  EXPECT_FALSE(bar.IdleTimerRunning());
}

TEST(WubbletKenoTest, AHitTextThatIsNotANumberIsLoggedAndTheMatchingRowStillFlashes) {
  Wubblet table;
  table.engine.Click(kBetOne);
  table.Mark({1, 2, 3});  // three spots: rows for two and three caught
  auto* column = WubbletKenoPaytableBoard::GetInstance();
  column->hitTexts[0]->text = "TWO";
  Engine::LogCapture log;
  column->OnHit(3);
  column->OnGameStateBegins(GameState::CollectWinnings);
  table.engine.Step(2);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "HIT TEXT 0 = TWO"));
  EXPECT_EQ(column->WinningTextIndex(), 1);
  EXPECT_EQ(column->hitTexts[1]->color, column->hitTextFlashColor);
}

TEST(WubbletKenoTest, ThePromptBannerTakesItsTwoPicturesInTurn) {
  Wubblet table;
  const std::vector<std::string> shown = BannerPictures(table, 10);
  ASSERT_GE(shown.size(), 4u);
  for (size_t i = 0; i + 2 < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i + 2]) << i;
  EXPECT_NE(shown[0], shown[1]);
}

}  // namespace
}  // namespace KenoTest
