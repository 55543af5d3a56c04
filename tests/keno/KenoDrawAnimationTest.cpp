// The pace of the draw: the speed table, the balls' flights, re-entry and the reversed order.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Time.h"

#include "keno/display/KenoChosenValue.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

// Runs whole draws on the harness clock and compares the times, landing places and order of the
// balls with the settings behind them. TimeADraw adds its handlers before START is pressed,
// because the begin event gives the zero from which the other times are counted. In Timing, -1
// means not reached yet, and both the first-ball check and the wait for the end rely on it.
struct Timing {
  double firstBall = -1, complete = -1;
};

// Starts a draw of the marks and records when the first ball and the end come, in seconds after the start.
Timing TimeADraw(Table& table) {
  Timing timing;
  table.engine.Click(kBetOne);
  table.Mark({1, 2});
  double started = 0;
  Keno::KenoDrawAnimation::OnBeginDrawAnimation.Add([&started] { started = Engine::Time::timeAsDouble(); });
  Keno::KenoDrawAnimation::OnChosenDrawn.Add([&timing, &started](int) {
    // Every ball raises this event; the check keeps the time of the first from being overwritten
    // by later ones.
    if (timing.firstBall < 0) timing.firstBall = Engine::Time::timeAsDouble() - started;
  });
  Keno::KenoDrawAnimation::OnCompleteDrawAnimation.Add([&timing, &started] { timing.complete = Engine::Time::timeAsDouble() - started; });
  table.engine.Click(kStart);
  table.engine.StepUntil([&timing] { return timing.complete >= 0; });
  return timing;
}

TEST(KenoDrawAnimationTest, TheDrawFollowsTheSpeedTable) {
  Table table;
  // The times below hold only at this speed. The first ball comes at 0.75 s and 19 more gaps of
  // 0.25 s make 4.75, which gives 5.5 s for the end.
  ASSERT_EQ(Keno::KenoGameStateManager::GetGameSpeed(), 0.25f);  // NORMAL, the default level 1
  const Timing timing = TimeADraw(table);
  const double frame = table.engine.frameSeconds();
  // Events fall on whole frames, hence the margin of two frames.
  EXPECT_NEAR(timing.firstBall, 0.75, 2 * frame);
  EXPECT_NEAR(timing.complete, 5.5, 2 * frame);
}

TEST(KenoDrawAnimationTest, BallsFlyToTheirSlotsInShorterTimesAndASecondStartIsIgnored) {
  Table table;
  table.engine.Click(kBetOne);
  table.Mark({1, 2});
  int begins = 0;
  Keno::KenoDrawAnimation::OnBeginDrawAnimation.Add([&begins] { ++begins; });
  table.engine.Click(kStart);
  Keno::KenoDrawAnimation& animation = *Keno::KenoDrawAnimation::Instance();
  // START has already begun the draw, so this second call must not raise another begin event.
  animation.BeginAnimation();
  EXPECT_EQ(begins, 1);
  table.engine.StepUntil([&animation] { return !animation.IsDrawing(); });
  EXPECT_FLOAT_EQ(animation.drawDuration, 0.25f);
  ASSERT_EQ(animation.ChosenInstances().size(), 20u);
  const auto& chosen = table.game().CurrentChosen()->chosen;
  for (size_t i = 0; i < 20; ++i) {
    ASSERT_TRUE(animation.ChosenInstances()[i]);
    // Instances stand in the order of the draw, so ball i carries chosen[i].
    EXPECT_EQ(animation.ChosenInstances()[i]->Number(), chosen[i]);
  }
  table.engine.Advance(0.5);  // the last flights land
  const Engine::Vector3 landed = animation.ChosenInstances()[7]->gameObject()->transform.localPosition;
  const Engine::Vector3 slot = animation.chosenDrawTargetPositions[7]->transform.localPosition;
  EXPECT_NEAR(landed.x, slot.x, 0.01);
  EXPECT_NEAR(landed.y, slot.y, 0.01);
}

TEST(KenoDrawAnimationTest, ReversedTargetsReleaseTheLastBallFirst) {
  Table table;
  Keno::KenoDrawAnimation::Instance()->reverseDrawTargets = true;
  std::vector<int> released;
  Keno::KenoDrawAnimation::OnChosenDrawn.Add([&released](int n) { released.push_back(n); });
  table.engine.Click(kBetOne);
  table.Mark({1, 2});
  table.engine.Click(kStart);
  table.engine.StepUntil([] { return !Keno::KenoDrawAnimation::Instance()->IsDrawing(); });
  // A copy, so reversing it leaves the game's own draw untouched. The flag turns round only the
  // release: chosen[19] comes out first and chosen[0] last.
  std::vector<int> expected = table.game().CurrentChosen()->chosen;
  std::reverse(expected.begin(), expected.end());
  EXPECT_EQ(released, expected);
}

}  // namespace
}  // namespace KenoTest
