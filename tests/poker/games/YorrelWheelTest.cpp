// The turning wheel's travel: the turn from the resting segment to the one asked for (always clockwise, four to
// five whole turns, two with the shortened spin), the face's orientation after a run of spins, the log line of a
// spin, and the end of the rotation told to the listeners.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "poker/games/wheels/YorrelWheel.h"

namespace {

using Poker::Yorrel::YorrelWheel;

class TestWheel : public YorrelWheel {
 public:
  bool slow = false;
  std::string getEasing() override { return "easeOutQuad"; }
  bool RunWheelSlow() override { return slow; }
};

constexpr float kSpinSeconds = 0.5f;

struct WheelTable {
  Engine::Testing::Harness engine;
  TestWheel* wheel = nullptr;
  Engine::GameObject* face = nullptr;
  int completions = 0;

  WheelTable() {
    engine.LoadScene("Wheel", [this](Engine::Scene& scene) {
      Engine::GameObject* root = scene.CreateRoot("Wheel");
      face = root->CreateChild("Face");
      wheel = root->AddComponent<TestWheel>();
      wheel->wheel = face;
      wheel->numberOfSegments = 11;
      wheel->setDuration(kSpinSeconds);
      wheel->completeHandler.Add([this] { ++completions; });
    });
  }
  float Turns() const { return face->transform.localEulerAngles.z / 360.0f; }
  // One spin to the segment, run to its end; the turn it made.
  float SpinTo(int segment) {
    const float before = Turns();
    const int done = completions;
    wheel->spin(segment);
    EXPECT_TRUE(engine.StepUntil([&] { return completions > done; }, 120));
    return Turns() - before;
  }
};

TEST(YorrelWheelTest, ASpinTurnsClockwiseFromTheRestingSegmentToTheOneAskedFor) {
  struct Case {
    int from, to;
    bool slow;
    float turns;
  };
  const Case cases[] = {
      {0, 1, false, -4.9091f},  {0, 1, true, -2.9091f},   // one segment on
      {0, 10, false, -4.0909f}, {0, 10, true, -2.0909f},  // one segment back: the least travel
      {0, 0, false, -5.0f},     {0, 0, true, -2.0f},      // the segment it rests on: whole turns only
      {4, 2, false, -4.1818f},  {7, 7, false, -5.0f},     // from a segment other than 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << (c.slow ? " shortened" : ""));
    WheelTable table;
    if (c.from != 0) table.SpinTo(c.from);
    table.wheel->slow = c.slow;
    EXPECT_NEAR(table.SpinTo(c.to), c.turns, 1e-3);
    EXPECT_EQ(table.wheel->lastSegment(), c.to);
  }
}

TEST(YorrelWheelTest, SpinsToThreeThreeAndZeroEndAtTheFacesSegmentZeroOrientation) {
  WheelTable table;
  EXPECT_NEAR(table.SpinTo(3), -8.0f / 11 - 4, 1e-4);
  EXPECT_NEAR(table.SpinTo(3), -5.0f, 1e-4);
  EXPECT_NEAR(table.SpinTo(0), -3.0f / 11 - 4, 1e-4);
  // Whole turns only: segment 0 is under the pointer again.
  EXPECT_NEAR(table.Turns(), std::round(table.Turns()), 1e-4);
  EXPECT_EQ(table.completions, 3);
}

TEST(YorrelWheelTest, TheSegmentIsTakenWhenTheSpinStartsAndTheSpinIsLogged) {
  WheelTable table;
  table.wheel->spin(7);
  EXPECT_EQ(table.wheel->lastSegment(), 7);  // before the rotation has ended
  EXPECT_EQ(table.completions, 0);
  EXPECT_TRUE(table.engine.log().Contains("New Segment: 7, last segment: 0, actual Segment: 7"));
  // With no listener the end of a rotation does nothing, and a silent wheel plays nothing.
  table.wheel->completeHandler.Clear();
  table.engine.Advance(1);
  EXPECT_NEAR(table.Turns(), -4.0f / 11 - 4, 1e-4);
}

TEST(YorrelWheelTest, AWheelWithoutSegmentsStillTakesItsTimeAndEnds) {
  WheelTable table;
  table.wheel->numberOfSegments = 0;
  EXPECT_FLOAT_EQ(table.SpinTo(5), 0.0f);
  EXPECT_EQ(table.completions, 1);
}

}  // namespace
