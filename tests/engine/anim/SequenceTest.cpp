// Sequences: a timeline of tweens and callbacks that keeps time order inside a single large step.
#include <gtest/gtest.h>

#include "engine/anim/PropertyTween.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

using namespace Engine;

namespace {

// The callbacks from Note keep a pointer to this object, so a Log has to outlive the tweens that
// use it. The tests declare it before the Sequence, which is then destroyed first.
struct Log {
  std::vector<std::string> calls;
  auto Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
};

// The tween reads and writes the caller's variable by reference, so that variable must outlive it.
// Linear easing keeps the expected values simple: the share of time passed is the share of the way
// covered.
std::unique_ptr<Tween> FloatTween(float& value, float end, float duration, Log& log, const std::string& name) {
  auto t = std::make_unique<PropertyTween<float>>([&value] { return value; }, [&value](float v) { value = v; }, end);
  t->duration = duration;
  t->ease = Ease::Linear;
  t->onStart = log.Note(name + ".start");
  t->onComplete = log.Note(name + ".complete");
  return t;
}

TEST(Sequence, OneLargeStepRunsTheTimelineInTimeOrder) {
  Log log;
  float a = 0, b = 0, c = 0;
  Sequence seq;
  seq.Append(FloatTween(a, 1, 0.5f, log, "A"));
  seq.Append(FloatTween(b, 1, 0.5f, log, "B"));
  // C starts with B at 0.5 s and ends at 0.75 s, so it does not lengthen the sequence.
  seq.Join(FloatTween(c, 1, 0.25f, log, "C"));           // with B
  // The time is measured from the start of the sequence, so this falls halfway through A.
  seq.InsertCallback(0.25, log.Note("quarter"));
  seq.AppendCallback(log.Note("end"));
  seq.onComplete = log.Note("seq.complete");
  EXPECT_DOUBLE_EQ(seq.Duration(), 1.0);

  // The timeline is 1.0 s long, so a step of 1.2 s hands back the 0.2 s it could not use.
  EXPECT_DOUBLE_EQ(seq.Step(1.2), 0.2);
  // C completes before B although it was added later, because the order follows end times. The
  // appended callback at 1.0 s comes after B's completion, and the sequence's own completion is
  // last.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"A.start", "quarter", "A.complete", "B.start", "C.start",
                                                 "C.complete", "B.complete", "end", "seq.complete"}));
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FLOAT_EQ(c, 1);
}

TEST(Sequence, ChildrenGetExactlyTheirShareOfAStep) {
  Log log;
  float a = 0, b = 0;
  Sequence seq;
  seq.Append(FloatTween(a, 10, 0.5f, log, "A"));
  seq.AppendInterval(0.25);
  seq.Append(FloatTween(b, 10, 1, log, "B"));
  seq.Step(0.4);
  // 0.4 s of a 0.5 s tween to 10 gives 8.
  EXPECT_FLOAT_EQ(a, 8);
  seq.Step(0.6);   // A ends at 0.5, the interval runs to 0.75, B gets 0.25
  EXPECT_FLOAT_EQ(a, 10);
  EXPECT_FLOAT_EQ(b, 2.5f);
  seq.PrependInterval(0);   // changes nothing
  // The three steps add up to 1.75 s, the exact length of 0.5 + 0.25 + 1.
  seq.Step(0.75);
  EXPECT_FLOAT_EQ(b, 10);
  EXPECT_TRUE(seq.isComplete());
}

TEST(Sequence, LoopsRestartTheTimeline) {
  Log log;
  float a = 0;
  Sequence seq;
  seq.Append(FloatTween(a, 10, 1, log, "A"));
  seq.AppendCallback(log.Note("tick"));
  seq.loops = 3;
  seq.Step(1.5);
  EXPECT_FLOAT_EQ(a, 5);   // the second loop started from A's start value
  seq.Step(1.5);
  EXPECT_TRUE(seq.isComplete());
  EXPECT_FLOAT_EQ(a, 10);
  // The callback belongs to the timeline, so it runs once in each of the three passes, even where
  // one step crosses a loop boundary.
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "tick"), 3);
}

TEST(Sequence, BuiltWithHandlesItReachesItsEndValuesAndCallbacksOnTime) {
  Testing::Harness engine;
  GameObject* card = GameObject::Create("Card");
  engine.Step();
  const double t0 = Time::timeAsDouble();
  std::vector<std::pair<std::string, double>> at;
  // Each note stores the time since t0, taken when the callback runs, so the checks below see when
  // it ran as well as in what order.
  auto note = [&](std::string what) { return [&at, what, t0] { at.emplace_back(what, Time::timeAsDouble() - t0); }; };
  SequenceHandle seq = Tweens::NewSequence();
  // The move fills 0 to 0.5 s, scale and rotation share 0.5 to 0.75 s, and the closing interval
  // runs to 1.0 s. That interval counts, so done comes at 1.0 s and not at 0.75 s.
  seq.Append(Tweens::LocalMove(card, {100, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .AppendCallback(note("flip"))
      .Append(Tweens::Scale(card, 2, 0.25f))
      .Join(Tweens::Rotate(card, {0, 0, 30}, 0.25f))
      .AppendInterval(0.25f)
      .OnComplete(note("done"));
  EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
  engine.Advance(0.25);
  EXPECT_NEAR(card->transform.localPosition.x, 50, 1e-3f);
  engine.Advance(0.75);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_EQ(at[0].first, "flip");
  EXPECT_NEAR(at[0].second, 0.5, 1e-9);
  EXPECT_EQ(at[1].first, "done");
  EXPECT_NEAR(at[1].second, 1.0, 1e-9);
  EXPECT_EQ(card->transform.localScale, (Vector3{2, 2, 2}));
  EXPECT_EQ(card->transform.localEulerAngles, (Vector3{0, 0, 30}));
  EXPECT_FALSE(seq.IsActive());
}

TEST(Sequence, AChildWhoseTargetGoesEndsQuietlyAndTheSequenceGoesOn) {
  Testing::Harness engine;
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  engine.Step();
  bool aDone = false, seqDone = false;
  Tweens::NewSequence()
      .Append(Tweens::Scale(a, 2, 0.5f).OnComplete([&] { aDone = true; }))
      .Append(Tweens::Scale(b, 2, 0.5f))
      .OnComplete([&] { seqDone = true; });
  engine.Step(3);
  // The target goes after three frames, while its 0.5 s tween is still running.
  Destroy(a);
  engine.Advance(1.1);
  // The lost child never reports completion, but the sequence moves on to b and still completes.
  EXPECT_FALSE(aDone);
  EXPECT_TRUE(seqDone);
  EXPECT_EQ(b->transform.localScale, (Vector3{2, 2, 2}));
}

TEST(Sequence, KilledItStopsItsChildren) {
  Testing::Harness engine;
  GameObject* a = GameObject::Create("A");
  engine.Step();
  SequenceHandle seq = Tweens::NewSequence().Append(Tweens::LocalMoveX(a, 100, 1).SetEase(Ease::Linear));
  engine.Advance(0.5);
  seq.Kill();
  // The position is read after the kill, so any movement in the next second would show as a
  // difference.
  const float x = a->transform.localPosition.x;
  engine.Advance(1);
  EXPECT_FLOAT_EQ(a->transform.localPosition.x, x);
  EXPECT_NEAR(x, 50, 1.0f);
}

}  // namespace
