// Tweens: exact timing against the frame clock, leftover time, loops, easing, targets and time scales.
#include <gtest/gtest.h>

#include "engine/anim/Ease.h"
#include "engine/anim/PropertyTween.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"

using namespace Engine;

namespace {

// A float tween stepped by hand, outside any manager.
struct Hand {
  float value = 0;
  std::vector<std::string> calls;
  // No manager steps this tween, so time reaches it only through the Step calls in a test.
  std::unique_ptr<PropertyTween<float>> tween;

  // The getter, setter and callbacks all capture this, so a Hand must not be moved after it is
  // built.
  explicit Hand(float end, float duration) {
    tween = std::make_unique<PropertyTween<float>>([this] { return value; }, [this](float v) { value = v; }, end);
    tween->duration = duration;
    tween->ease = Ease::Linear;
    tween->onStart = [this] { calls.push_back("start"); };
    tween->onStepComplete = [this] { calls.push_back("loop"); };
    tween->onComplete = [this] { calls.push_back("complete"); };
  }
};

TEST(Tween, StepReturnsTheTimeLeftOverAtTheEnd) {
  Hand h(10, 1);
  // The delay comes before the 1 s duration, so the tween needs 1.5 s in all, and neither onStart
  // nor the value is touched until it is over.
  h.tween->delay = 0.5f;
  EXPECT_EQ(h.tween->Step(0.4), 0);
  EXPECT_TRUE(h.calls.empty());          // still in its delay
  EXPECT_EQ(h.tween->Step(0.6), 0);      // 0.1 into the delay's end, 0.5 into the tween
  EXPECT_FLOAT_EQ(h.value, 5);
  // Half a second of the tween remains, so a step of 0.75 s returns 0.25.
  EXPECT_DOUBLE_EQ(h.tween->Step(0.75), 0.25);
  EXPECT_FLOAT_EQ(h.value, 10);
  EXPECT_TRUE(h.tween->isComplete());
  EXPECT_EQ(h.calls, (std::vector<std::string>{"start", "loop", "complete"}));   // one loop, one step complete
  EXPECT_DOUBLE_EQ(h.tween->Step(0.1), 0.1);   // a finished tween hands every step on
}

TEST(Tween, LoopsYoyoAndIncrementalLoops) {
  struct Case {
    LoopType type;
    int loops;
    std::vector<float> values;   // after each 0.5 s step of a 1 s tween from 0 to 10
  };
  // The rows differ at the loop boundary. Restart jumps back to 0 after the first pass but keeps
  // 10 after the last, Yoyo runs back to 0, and Incremental adds another 10 on top of the first
  // pass.
  const Case cases[] = {
      {LoopType::Restart, 2, {5, 0, 5, 10}},
      {LoopType::Yoyo, 2, {5, 10, 5, 0}},
      {LoopType::Incremental, 2, {5, 10, 15, 20}},
  };
  for (const Case& c : cases) {
    Hand h(10, 1);
    h.tween->loops = c.loops;
    h.tween->loopType = c.type;
    std::vector<float> values;
    for (int i = 0; i < 4; ++i) {
      h.tween->Step(0.5);
      values.push_back(h.value);
    }
    EXPECT_EQ(values, c.values) << static_cast<int>(c.type);
    // The last pass also raises its loop callback, directly before the completion.
    EXPECT_EQ(h.calls, (std::vector<std::string>{"start", "loop", "loop", "complete"}));
  }
  Hand forever(10, 1);
  // A count of -1 repeats without end. A step of 3.25 s makes three full passes and a quarter of
  // the fourth, which gives 2.5.
  forever.tween->loops = -1;
  forever.tween->Step(3.25);
  EXPECT_FLOAT_EQ(forever.value, 2.5f);
  EXPECT_TRUE(forever.tween->isActive());
  EXPECT_EQ(std::count(forever.calls.begin(), forever.calls.end(), "loop"), 3);
}

TEST(Tween, RelativeAndFrom) {
  Hand relative(10, 1);
  relative.value = 5;
  // With relative set, the end value is an offset from where the tween starts: 5 + 10 = 15.
  relative.tween->relative = true;
  relative.tween->Step(1);
  EXPECT_FLOAT_EQ(relative.value, 15);
  Hand from(3, 1);
  from.value = 8;
  // From swaps the direction: the given 3 becomes the start and the current 8 the end, so value
  // has to be set before this call. Halfway lies 5.5.
  from.tween->From();
  EXPECT_FLOAT_EQ(from.value, 3);   // shown at once
  from.tween->Step(0.5);
  EXPECT_FLOAT_EQ(from.value, 5.5f);
  from.tween->Step(0.5);
  EXPECT_FLOAT_EQ(from.value, 8);
}

TEST(Tween, KillAndComplete) {
  Hand killed(10, 1);
  killed.tween->onKill = [&] { killed.calls.push_back("kill"); };
  killed.tween->Step(0.3);
  killed.tween->Kill();
  // Kill leaves the value where it stood, 0.3 of the way to 10, and reports only the kill, not a
  // completion.
  EXPECT_FLOAT_EQ(killed.value, 3);
  EXPECT_EQ(killed.calls, (std::vector<std::string>{"start", "kill"}));
  Hand completed(10, 1);
  completed.tween->loops = 3;
  // One call skips the whole of all three loops, and the completion is still the last callback.
  completed.tween->Complete();
  EXPECT_FLOAT_EQ(completed.value, 10);
  EXPECT_EQ(completed.calls.back(), "complete");
  Hand quiet(10, 1);
  quiet.tween->Complete(false);
  EXPECT_FLOAT_EQ(quiet.value, 10);
  EXPECT_EQ(quiet.calls, (std::vector<std::string>{"start"}));   // no callbacks on the way to the end
}

TEST(Tween, ReachesItsEndInTheFrameItsDurationHasPassed) {
  Testing::Harness engine;
  GameObject* card = GameObject::Create("Card");
  engine.Step();
  int completes = 0;
  double completedAt = -1;
  const double started = Time::timeAsDouble();
  Tweens::LocalMove(card, {100, 50, 0}, 1).SetEase(Ease::Linear).OnComplete([&] {
    ++completes;
    completedAt = Time::timeAsDouble();
  });
  engine.Step(30);
  EXPECT_NEAR(card->transform.localPosition.x, 50, 1e-3f);
  // Frames 31 to 59 leave the tween one frame short of its second; the 60th completes it.
  engine.Step(29);
  EXPECT_EQ(completes, 0);
  engine.Step();
  EXPECT_EQ(completes, 1);
  EXPECT_NEAR(completedAt - started, 1.0, 1e-9);
  EXPECT_EQ(card->transform.localPosition, (Vector3{100, 50, 0}));
  engine.Step(10);
  // Further frames must not complete it again, and the target no longer counts as tweening.
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(Tweens::IsTweening(card));
}

TEST(Tween, GameTimeHoldsWhenPausedUnscaledTimeRuns) {
  Testing::Harness engine;
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  engine.Step();
  Tweens::Scale(a, 2, 0.5f);
  Tweens::Scale(b, 2, 0.5f).SetUnscaledTime();
  // A scale of 0 stops game time while frames go on, so only the tween set to unscaled time
  // advances.
  Time::SetTimeScale(0);
  engine.Advance(1);
  EXPECT_EQ(a->transform.localScale, Vector3::one());
  EXPECT_EQ(b->transform.localScale, (Vector3{2, 2, 2}));
  Time::SetTimeScale(1);
  // The held tween was not dropped, so it still has its full 0.5 s to run once time moves again.
  engine.Advance(1);
  EXPECT_EQ(a->transform.localScale, (Vector3{2, 2, 2}));
}

TEST(Tween, EndsQuietlyWhenItsTargetIsDestroyed) {
  Testing::Harness engine;
  GameObject* card = GameObject::Create("Card");
  engine.Step();
  bool completed = false;
  TweenHandle h = Tweens::Rotate(card, {0, 0, 90}, 1).OnComplete([&] { completed = true; });
  engine.Step(10);
  Destroy(card);
  // Only 10 of the 60 frames had run, so 100 more go well past the point where it would have
  // completed.
  engine.Step(100);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(h.IsActive());
  h.SetEase(Ease::OutBack).Kill();   // a handle outliving its tween is harmless
}

TEST(Tween, KillByTargetOrIdAndCompleteByTarget) {
  Testing::Harness engine;
  // AnchorPos needs a RectTransform, so the panel is built under a canvas and not as a plain
  // object.
  engine.LoadScene("T", [](Scene& s) {
    GameObject* canvas = UI::NewCanvas(s, "Canvas");
    UI::NewImage(canvas, "Panel", "ui_panel", UI::At(0, 0, 100, 100));
  });
  GameObject* panel = engine.Find("Canvas/Panel");
  auto* rt = panel->GetComponent<RectTransform>();
  bool done = false;
  Tweens::AnchorPos(rt, {300, 0}, 1).OnComplete([&] { done = true; });
  // This tween's target is the panel object and the other's is its RectTransform. Killing by id or
  // completing by target therefore reaches just one of them, and the returned counts confirm it.
  Tweens::Scale(panel, 3, 1).SetId("grow");
  engine.Step(5);
  EXPECT_TRUE(Tweens::IsTweening(rt));
  EXPECT_EQ(Tweens::Kill("grow"), 1);
  EXPECT_EQ(Tweens::Complete(rt), 1);
  EXPECT_TRUE(done);
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{300, 0}));
  // Read after the kill and before a whole second of frames, in which a tween still alive would
  // reach 3.
  const Vector3 scale = panel->transform.localScale;
  engine.Step(60);
  EXPECT_EQ(panel->transform.localScale, scale);   // the killed one stopped where it was
}

TEST(Tween, PunchesComeBackAndPathsPassThroughTheirPoints) {
  Testing::Harness engine;
  GameObject* word = GameObject::Create("Word");
  engine.Step();
  Tweens::PunchScale(word, {0.5f, 0.5f, 0}, 0.3f, 2, 0);
  float peak = 1;
  // 18 frames are the full 0.3 s, so after the loop the word must be back at its start scale.
  for (int i = 0; i < 18; ++i) {
    engine.Step();
    peak = std::max(peak, word->transform.localScale.x);
    EXPECT_GE(word->transform.localScale.x, 1 - 1e-5f);   // elasticity 0: never below the start
  }
  EXPECT_GT(peak, 1.2f);
  EXPECT_EQ(word->transform.localScale, Vector3::one());

  GameObject* ball = GameObject::Create("Ball");
  engine.Step();
  // The two legs are equally long, so half the time is expected to land on the first point, and
  // the other half on the last.
  Tweens::Path(ball, {{100, 100, 0}, {200, 0, 0}}, 1);
  engine.Advance(0.5);
  EXPECT_NEAR(ball->transform.localPosition.x, 100, 1e-3f);
  EXPECT_NEAR(ball->transform.localPosition.y, 100, 1e-3f);
  engine.Advance(0.5);
  EXPECT_EQ(ball->transform.localPosition, (Vector3{200, 0, 0}));
}

TEST(Tween, ShakesStayWithinTheirStrengthEndWhereTheyStartedAndReplayFromTheSeed) {
  Testing::Harness engine;
  const auto shake = [&](bool fadeOut) {
    // Seeding before each shake makes the random jumps repeat, which the comparison of two unfaded
    // runs depends on.
    Random::InitState(7);
    GameObject* badge = GameObject::Create("Badge");
    engine.Step();
    Tweens::ShakeScale(badge, 0.8f, 150, 8, 45, fadeOut);
    std::vector<Vector3> seen;
    float farthest = 0;
    // The shake lasts 0.8 s, or 48 frames, so the remaining 12 show that it has settled back on
    // the start scale.
    for (int i = 0; i < 60; ++i) {
      engine.Step();
      const Vector3 off = badge->transform.localScale - Vector3::one();
      // The shake stays in the x and y plane, so the distance below leaves z out.
      EXPECT_NEAR(off.z, 0, 1e-4f);
      farthest = std::max(farthest, std::sqrt(off.x * off.x + off.y * off.y));
      seen.push_back(badge->transform.localScale);
    }
    EXPECT_LE(farthest, 150 + 1e-2f);
    EXPECT_GT(farthest, 100);  // the first jump is at full strength in either form
    EXPECT_EQ(badge->transform.localScale, Vector3::one());
    return seen;
  };
  const std::vector<Vector3> first = shake(false);
  // The lists must match exactly in every frame, not just roughly, for the replay to count.
  EXPECT_EQ(shake(false), first);
  // Fading, the last jumps are smaller: the frame before the end is nearer the start than without the fade.
  const std::vector<Vector3> faded = shake(true);
  const auto distance = [](Vector3 v) { return std::hypot(v.x - 1, v.y - 1); };
  float lateFaded = 0, lateFull = 0;
  // Index i is the state after i + 1 frames, so 40 to 46 cover frames 41 to 47, the last ones
  // before the end at frame 48. The largest offset of the range is compared because a single jump
  // may happen to be small.
  for (size_t i = 40; i < 47; ++i) lateFaded = std::max(lateFaded, distance(faded[i])), lateFull = std::max(lateFull, distance(first[i]));
  EXPECT_LT(lateFaded, lateFull);
}

TEST(Ease, CurvesAndNames) {
  // The loop casts plain numbers to Ease, so it relies on the values up to InOutElastic having no
  // gaps and on each of those curves running from 0 to 1. Punch ends at 0 and is checked on its
  // own below.
  for (int i = 0; i <= static_cast<int>(Ease::InOutElastic); ++i) {
    const Ease e = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(Easing::Evaluate(e, 0), 0) << Easing::Name(e);
    EXPECT_NEAR(Easing::Evaluate(e, 1), 1, 1e-5f) << Easing::Name(e);
  }
  // OutQuad gives 1 - 0.5 * 0.5 = 0.75, and InOutQuad in its first half gives 2 * 0.25 * 0.25 =
  // 0.125.
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
  // OutBack passes its target before settling, so values above 1 are expected and must not be
  // clamped.
  EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8f), 1);
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Punch, 1), 0);
  // Pins the numeric value, so adding or moving an entry ahead of Linear makes this fail.
  EXPECT_EQ(static_cast<int>(Ease::Linear), 21);
  EXPECT_EQ(Easing::FromName("easeOutQuad"), Ease::OutQuad);
  EXPECT_EQ(Easing::FromName("easeInOutQuad"), Ease::InOutQuad);
  EXPECT_EQ(Easing::FromName("linear"), Ease::Linear);
  // Names are accepted with or without the ease prefix, and an unknown one gives an empty optional
  // instead of a default curve.
  EXPECT_EQ(Easing::FromName("OutBounce"), Ease::OutBounce);
  EXPECT_FALSE(Easing::FromName("wobbly").has_value());
}

}  // namespace
