// Egg-bonus plus keno played by mouse: a win with two or three hatched eggs draws three more balls from the same
// bag into the round, which then pays once with all its eggs over twenty-three balls; no bonus without a win or
// with fewer eggs; each egg's hatch sounds once; the extra balls' faces and the banner running through three
// pictures.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "keno/games/wubbletplus/WubbletPlusKeno.h"
#include "keno/games/wubbletplus/WubbletPlusKenoScene.h"
#include "tests/keno/EggKenoTable.h"

namespace KenoTest {
namespace {

using namespace Keno::WubbletPlus;

constexpr int kSeed = 777;

std::string Ball(int i) { return Engine::Str("Canvas/Draw/Balls/BonusBall", i); }

TEST(WubbletPlusKenoTest, AWinWithTwoEggsDrawsThreeMoreBallsAndTheRoundPaysOnceWithAllItsEggs) {
  const std::vector<int> e = EggsFrom(WubbletPlusKenoScene::kName, WubbletPlusKenoScene::Build, {1, 2, 3, 4, 5}, kSeed);
  ASSERT_EQ(e.size(), 3u);
  struct Case {
    const char* what;
    std::vector<int> balls;  // the main draw, then the extra balls when they come
    int drawn;
    bool bonus;
    int eggsHit, hits, win;
  };
  // Five spots at bet 1: three caught pay 2, four 6.
  const Case cases[] = {
      {"the third egg hatched by an extra ball: x8 over 23 balls", {1, 2, 3, e[0], e[1], e[2], 4, 60}, 5, true, 3, 4, 48},
      {"extra balls from the bag", {1, 2, 3, e[0], e[1]}, 5, true, 2, -1, -1},
      {"a win with one egg: paid at once", {1, 2, 3, e[0], 4}, 4, false, 1, 3, 2},
      {"two eggs without a win: nothing more", {1, e[0], e[1], 2, 3, 4}, 3, false, 2, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EggTable table(WubbletPlusKenoScene::kName, WubbletPlusKenoScene::Build);
    table.Start({1, 2, 3, 4, 5}, c.balls, c.drawn, kSeed);
    ASSERT_EQ(table.EggNumbers(), e) << "the seeded eggs lie where the dry round put them";
    Engine::AudioLog::Clear();
    float bonusBegan = -1, collectBegan = -1;
    const auto handle = Keno::KenoGameStateManager::OnGameStateBegins.Add([&](GameState s) {
      if (s == GameState::Bonus) bonusBegan = Engine::Time::time();
      if (s == GameState::CollectWinnings && collectBegan < 0) collectBegan = Engine::Time::time();
    });
    ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() != GameState::Draw && table.state() != GameState::Bonus; }, 3000));
    Keno::KenoGameStateManager::OnGameStateBegins.Remove(handle);
    EXPECT_EQ(bonusBegan >= 0, c.bonus);
    EXPECT_EQ(table.eggs().numEggsHit, c.eggsHit);
    // The mended hatch: one clip per egg, not two.
    EXPECT_EQ(Engine::AudioLog::PlayCount("wubblet_egg_hatch"), c.eggsHit);
    if (c.bonus) {
      // The yell and animation (1.267 s), then the balls half a second apart; the collect 2.0 s after the first.
      EXPECT_NEAR(collectBegan - bonusBegan, 1.267f + 2.0f, 0.05f);
      EXPECT_EQ(Engine::AudioLog::PlayCount("wubblet_plus_yell"), 1);
      std::set<int> drawn(table.game().CurrentChosen()->chosen.begin(), table.game().CurrentChosen()->chosen.end());
      for (int i = 0; i < kExtraBalls; ++i) {
        const int number = std::stoi(table.engine.TextOf(Ball(i) + "/Number"));
        EXPECT_TRUE(drawn.insert(number).second) << number << " came twice";
        const bool onASpot = number >= 1 && number <= 5;
        EXPECT_EQ(table.engine.Find(Ball(i))->GetComponent<Engine::Image>()->color,
                  onASpot ? WubbletPlusKenoDrawAnimation::Instance()->fazzerinHitColor
                          : WubbletPlusKenoDrawAnimation::Instance()->fazzerinDefaultColor);
      }
    }
    const int win = c.win >= 0 ? c.win : table.game().Winnings();
    if (c.hits >= 0) {
      EXPECT_EQ(table.board().Hits(), c.hits);
    }
    EXPECT_EQ(table.game().Winnings(), win);
    ASSERT_TRUE(table.PlayUntilPick());
    EXPECT_EQ(table.manager().Credits(), 9999 + win);
    EXPECT_EQ(std::count(table.journal.begin(), table.journal.end(), "Bonus"), c.bonus ? 1 : 0);
    table.engine.Click(kStart);
    for (int i = 0; i < kExtraBalls; ++i) EXPECT_EQ(table.engine.TextOf(Ball(i) + "/Number"), "?");
  }
}

TEST(WubbletPlusKenoTest, AnEggHidesItsCellsNumberWhileItLiesThere) {
  EggTable table(WubbletPlusKenoScene::kName, WubbletPlusKenoScene::Build);
  table.Start({1, 2, 3}, {}, 1, kSeed);
  const int egg = table.EggNumbers().front();
  EXPECT_FALSE(table.engine.IsDrawn(Cell(egg) + "/Number"));
  EXPECT_TRUE(table.engine.IsDrawn(Cell(egg) + "/DinoEgg"));
  ASSERT_TRUE(table.PlayUntilPick());
  table.engine.Click(kStart);  // the next round takes the egg away
  if (std::find(table.EggNumbers().begin(), table.EggNumbers().end(), egg) == table.EggNumbers().end()) {
    EXPECT_TRUE(table.engine.IsDrawn(Cell(egg) + "/Number"));
  }
}

TEST(WubbletPlusKenoTest, ThePromptBannerRunsBackAndForthThroughItsThreePictures) {
  EggTable table(WubbletPlusKenoScene::kName, WubbletPlusKenoScene::Build);
  const std::vector<std::string> order = {"ui_button_gold", "ui_button_orange", "ui_button_red"};
  std::vector<int> shown;
  for (const std::string& sprite : BannerPictures(table, 16)) {
    shown.push_back(static_cast<int>(std::find(order.begin(), order.end(), sprite) - order.begin()));
  }
  ASSERT_GE(shown.size(), 6u);
  // 1, 2, 1, 0, 1, 2, ...: one step at a time, turning at either end, four pictures a round.
  for (size_t i = 0; i + 1 < shown.size(); ++i) EXPECT_EQ(std::abs(shown[i + 1] - shown[i]), 1) << i;
  for (size_t i = 0; i + 4 < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i + 4]) << i;
}

}  // namespace
}  // namespace KenoTest
