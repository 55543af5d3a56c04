// Last-ball multiplier keno played by mouse: the last ball of the draw lands after it has grown, and on a marked
// spot multiplies the round's whole pay by 4, with the pay column, lightning and labels following.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "keno/games/scorvel/ScorvelKeno.h"
#include "keno/games/scorvel/ScorvelKenoScene.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

using namespace Keno::Scorvel;

constexpr const char* kFeature = "Canvas/Draw/FeatureLabel";
constexpr const char* kPayout = "Canvas/Draw/PayoutLabel";
constexpr const char* kLightning = "Canvas/Draw/LightningLabel";

struct Table2 : Table {
  Table2() : Table(ScorvelKenoScene::kName, ScorvelKenoScene::Build) {}
  // Bets `bet` credits, marks the spots and forces the two balls of a short draw.
  void Play(int bet, std::initializer_list<int> spots, std::initializer_list<int> balls) {
    for (int i = 0; i < bet; ++i) engine.Click(kBetOne);
    Mark(spots);
    Force(balls);
    game().numDrawnNumbers = static_cast<int>(balls.size());
    engine.Click(kStart);
  }
  bool Shows(const std::string& text) const {
    const auto texts = engine.VisibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST(ScorvelKenoTest, TheLastBallOnAMarkedSpotMultipliesTheWholeRoundByFour) {
  struct Case {
    const char* what;
    std::initializer_list<int> balls;
    int multiplier, win;
    bool lightning;
  };
  // Three spots 10, 20, 30 at bet 3: two caught pay 2 a credit, one caught pays nothing.
  const Case cases[] = {
      {"last ball marked, two caught", {10, 20}, 4, 24, true},
      {"last ball marked, only its own catch", {40, 10}, 4, 0, false},
      {"last ball unmarked", {10, 40}, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table2 table;
    table.Play(3, {10, 20, 30}, c.balls);
    EXPECT_FALSE(table.engine.IsDrawn(kFeature));  // the start press hides the labels
    ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() != Keno::GameState::Draw; }, 2000));
    EXPECT_EQ(table.game().Multiplier(), c.multiplier);
    EXPECT_EQ(table.game().Winnings(), c.win);
    EXPECT_EQ(ScorvelKenoBoard::GetInstance()->lightningObject.Get() != nullptr, c.lightning);
    EXPECT_EQ(table.engine.IsDrawn(kLightning), c.lightning);
    EXPECT_EQ(table.engine.IsDrawn(kPayout), c.lightning);
    EXPECT_EQ(table.engine.IsDrawn(kFeature), !c.lightning);
    // Three caught pay 28 a credit: 28 x bet 3 x 4 in the pay column.
    if (c.multiplier == 4) {
      EXPECT_TRUE(table.Shows("336"));
    }
    ASSERT_TRUE(table.PlayUntilPick());
    EXPECT_EQ(table.manager().Credits(), 10000 - 3 + c.win);
    // The next round's clearing takes the multiplier and the lightning away.
    table.engine.Click(kStart);
    EXPECT_EQ(table.game().Multiplier(), 1);
    EXPECT_EQ(ScorvelKenoBoard::GetInstance()->lightningObject.Get(), nullptr);
  }
}

TEST(ScorvelKenoTest, TheLastBallCountsOnlyOnceItHasGrownToItsFullSize) {
  Table2 table;
  table.Play(1, {10, 20}, {10, 20});
  auto* animation = ScorvelKenoDrawAnimation::GetInstance();
  ASSERT_TRUE(table.engine.StepUntil([&] { return animation->ChosenInstances()[1].Get() != nullptr; }, 600));
  const Keno::KenoChosenValue* last = animation->ChosenInstances()[1].Get();
  EXPECT_EQ(table.board().Hits(), 1);  // the first ball counts as it leaves, the last not yet
  EXPECT_EQ(table.game().Multiplier(), 1);
  // It grows by twice the frame time per frame, so it lands after (2.5 - 1) / 2 s of growth.
  table.engine.Advance(0.6);
  EXPECT_GT(last->transform().localScale.x, 1.0f);
  EXPECT_LT(last->transform().localScale.x, 2.5f);
  EXPECT_EQ(table.board().Hits(), 1);
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.board().Hits() == 2; }, 120));
  EXPECT_FLOAT_EQ(last->transform().localScale.x, 2.5f);
  EXPECT_EQ(table.game().Multiplier(), 4);
}

}  // namespace
}  // namespace KenoTest

namespace KenoTest {
namespace {

using namespace Keno::Scorvel;

TEST(ScorvelKenoTest, BallsBounceAlongThePathAndTheLastOneStopsAtTheFinalPointToGrow) {
  Table2 table;
  table.engine.Click(kBetOne);
  table.Mark({10, 20});
  table.engine.Click(kStart);  // a whole draw of twenty
  auto* animation = ScorvelKenoDrawAnimation::GetInstance();
  ASSERT_TRUE(table.engine.StepUntil([&] { return animation->finalBallDisplayed; }, 2000));
  const auto* first = static_cast<const ScorvelKenoChosenValue*>(animation->ChosenInstances()[0].Get());
  const auto* last = static_cast<const ScorvelKenoChosenValue*>(animation->ChosenInstances()[19].Get());
  // The path: the machine, two bounce points and the final point ("F").
  EXPECT_EQ(first->lastWaypoint, 3);
  EXPECT_EQ(last->lastWaypoint, 4);
  EXPECT_TRUE(first->drawComplete);
  // Each ball bounces turning toward the second and the third point; both clips are heard over a draw.
  const int one = Engine::AudioLog::PlayCount("scorvel_bounce_1"), two = Engine::AudioLog::PlayCount("scorvel_bounce_2");
  EXPECT_EQ(one + two, 40);
  EXPECT_GT(one, 0);
  EXPECT_GT(two, 0);
  // An ordinary ball ends in its slot; the last one grew while it drifted from the final point toward its own.
  const Engine::Vector3 firstSlot = animation->chosenDrawTargetPositions[0]->transform.localPosition;
  EXPECT_FLOAT_EQ(first->transform().localPosition.x, firstSlot.x);
  EXPECT_FLOAT_EQ(first->transform().localPosition.y, firstSlot.y);
  const Engine::Vector3 stop = animation->pathWaypoints[3]->transform.localPosition;
  const Engine::Vector3 slot = animation->chosenDrawTargetPositions[19]->transform.localPosition;
  const Engine::Vector3 at = last->transform().localPosition;
  EXPECT_LT(std::abs(at.x - slot.x) + std::abs(at.y - slot.y), std::abs(stop.x - slot.x) + std::abs(stop.y - slot.y));
  EXPECT_FLOAT_EQ(last->transform().localScale.x, 2.5f);

  // Once the round is over the last ball settles into its slot at its own size, covering no other ball.
  ASSERT_TRUE(table.PlayUntilPick());
  table.engine.Advance(0.5);
  EXPECT_FLOAT_EQ(last->transform().localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(last->transform().localPosition.x, slot.x);
  EXPECT_FLOAT_EQ(last->transform().localPosition.y, slot.y);
  const Engine::Rect lastRect = last->GetComponent<Engine::RectTransform>()->ScreenRect();
  for (int i = 0; i < 19; ++i) {
    const Engine::Rect other = animation->ChosenInstances()[static_cast<size_t>(i)]->GetComponent<Engine::RectTransform>()->ScreenRect();
    EXPECT_FALSE(lastRect.Overlaps(other)) << "ball " << i;
  }
}

TEST(ScorvelKenoTest, AWinningRowStaysLitWithoutBlinkingAndTheHelpPagesQuietly) {
  Table2 table;
  table.Play(3, {10, 20, 30}, {10, 20});
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() == Keno::GameState::CollectWinnings; }, 2000));
  const auto* column = Keno::Classic::KenoPaytableBoard::instance();
  table.engine.Advance(3.2);  // the base column would have blinked twice by now
  ASSERT_GE(column->WinningTextIndex(), 0);
  EXPECT_EQ(column->hitTexts[static_cast<size_t>(column->WinningTextIndex())]->color, column->hitTextFlashColor);
  ASSERT_TRUE(table.PlayUntilPick());

  table.engine.Click("Canvas/TopBar/Info");
  table.engine.Step();
  const int sounds = Engine::AudioLog::PlayCount("keno_button");
  table.engine.Click("Canvas/GameInfo/Container/Panel/Help");
  EXPECT_FALSE(table.engine.IsDrawn("Canvas/GameInfo/Container/Panel/SeePaysPage"));
  EXPECT_TRUE(table.engine.Find("Canvas/GameInfo/Container/Panel/HelpPage")->activeSelf());
  table.engine.Click("Canvas/GameInfo/Container/Panel/SeePays");
  EXPECT_TRUE(table.engine.IsDrawn("Canvas/GameInfo/Container/Panel/SeePaysPage"));
  EXPECT_TRUE(table.engine.Find("Canvas/GameInfo/Container/Panel/HelpPage")->activeSelf());  // under the see-pays page
  EXPECT_EQ(Engine::AudioLog::PlayCount("keno_button"), sounds);
}

}  // namespace
}  // namespace KenoTest
