// The tween wheel: its angles for a step clockwise and counter-clockwise, a spin that turns the full way to its
// absolute angle (several turns, never the short way), spins in a row that each stop on the segment asked for, a
// delayed spin that never starts within the call, and the start and end told to the listeners.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "poker/games/wheels/OssiricWheel.h"

namespace {

using Poker::Ossiric::Wheel;

struct WheelTable {
  Engine::Testing::Harness engine;
  Wheel* wheel = nullptr;
  Engine::GameObject* face = nullptr;
  int starts = 0, completions = 0;

  explicit WheelTable(int segments = 8) {
    engine.LoadScene("Wheel", [this, segments](Engine::Scene& scene) {
      Engine::GameObject* root = scene.CreateRoot("Wheel");
      face = root->CreateChild("Face");
      wheel = root->AddComponent<Wheel>();
      wheel->wheel = face;
      wheel->numberSegments = segments;
      wheel->OnSpinStart.Add([this] { ++starts; });
      wheel->OnSpinComplete.Add([this] { ++completions; });
    });
  }
  float Angle() const { return face->transform.localEulerAngles.z; }
  // The segment under the pointer: k segments counter-clockwise of the segment-0 orientation.
  int Segment() const {
    const float step = 360.0f / static_cast<float>(wheel->numberSegments);
    const float turned = std::fmod(std::fmod(Angle(), 360.0f) + 360.0f, 360.0f);
    return static_cast<int>(std::lround(turned / step)) % wheel->numberSegments;
  }
  bool RunToEnd() {
    const int done = completions;
    return engine.StepUntil([&] { return completions > done; }, 6 * 60 + 10);
  }
};

TEST(OssiricWheelTest, TheAnglesOfAStepClockwiseAndCounterClockwise) {
  WheelTable table;
  EXPECT_FLOAT_EQ(table.wheel->GetRotationAngle(0), -1800);
  EXPECT_FLOAT_EQ(table.wheel->GetRotationAngle(3), -1665);
  EXPECT_FLOAT_EQ(table.wheel->GetRotationAngle(7), -1485);
  EXPECT_FLOAT_EQ(table.wheel->GetReverseRotationAngle(3), 1575);
  EXPECT_FLOAT_EQ(table.wheel->GetReverseRotationAngle(0), 1440);
  table.wheel->numberSegments = 0;
  EXPECT_FLOAT_EQ(table.wheel->GetRotationAngle(3), 0);
  EXPECT_FLOAT_EQ(table.wheel->GetReverseRotationAngle(3), 0);
}

TEST(OssiricWheelTest, ASpinTurnsTheFullWayToItsAbsoluteAngle) {
  WheelTable table;
  table.wheel->Spin(3);
  EXPECT_EQ(table.starts, 1);
  EXPECT_EQ(table.wheel->lastSegment, 3);  // taken at once
  // Linear over five seconds: half way through, half of the -1665 degrees.
  table.engine.Advance(2.5);
  EXPECT_NEAR(table.Angle(), -1665.0f / 2, 20);
  ASSERT_TRUE(table.RunToEnd());
  EXPECT_FLOAT_EQ(table.Angle(), -1665);
  EXPECT_EQ(table.Segment(), 3);
}

// Without a reset between them each spin goes on from where the face stands: steps 3 then 2, ending on 5.
TEST(OssiricWheelTest, SpinsInARowStopOnTheSegmentsAskedFor) {
  WheelTable table;
  table.wheel->Spin(3);
  ASSERT_TRUE(table.RunToEnd());
  table.wheel->Spin(5);
  ASSERT_TRUE(table.RunToEnd());
  EXPECT_FLOAT_EQ(table.Angle(), -1665 + table.wheel->GetRotationAngle(2));
  EXPECT_EQ(table.Segment(), 5);
  // A reset puts the face back; the next spin from rest is the plain angle again, even asked in the same frame.
  table.wheel->ResetWheel();
  EXPECT_EQ(table.wheel->lastSegment, 0);
  table.wheel->Spin(1);
  ASSERT_TRUE(table.RunToEnd());
  EXPECT_FLOAT_EQ(table.Angle(), table.wheel->GetRotationAngle(1));
  EXPECT_EQ(table.Segment(), 1);
}

TEST(OssiricWheelTest, ADelayedSpinStartsOnALaterFrame) {
  WheelTable table;
  table.wheel->SpinWithDelay(2, 0);
  EXPECT_EQ(table.starts, 0);
  EXPECT_EQ(table.wheel->lastSegment, 0);
  table.engine.Step();
  EXPECT_EQ(table.starts, 1);
  EXPECT_EQ(table.wheel->lastSegment, 2);
}

TEST(OssiricWheelTest, AWheelWithoutSegmentsStillStartsAndEnds) {
  WheelTable table(0);
  table.wheel->Spin(4);
  ASSERT_TRUE(table.RunToEnd());
  EXPECT_EQ(table.starts, 1);
  EXPECT_FLOAT_EQ(table.Angle(), 0);
}

}  // namespace
