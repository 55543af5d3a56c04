// The animator stand-in: state lengths, transitions, triggers and the events games wait on.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace {

// Builds the small state machine that the animator tests share. Hidden is where it starts, doPlay
// leads through Reveal to Shown, and clearing doPlay leads back. Poof and Message can be entered
// from any state, so they interrupt whatever is playing. The state lengths matter: the tests count
// frames from them at 60 fps.
std::shared_ptr<AnimatorController> Banner() {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("doPlay", AnimatorParameterType::Bool);
  c->AddParameter("poof", AnimatorParameterType::Trigger);
  c->AddParameter("messageState", AnimatorParameterType::Int);
  c->AddState("Hidden", 1, true);
  // The event sits 0.25 s into a 0.5 s clip, so it fires halfway through, before the clip's end.
  c->AddState("Reveal", 0.5f).Event(0.25f, "sparkle");
  c->AddState("Shown", 2, true);
  c->AddState("Poof", 0.3f);
  c->AddState("Message", 1);
  c->AddTransition("Hidden", "Reveal").When("doPlay", AnimatorConditionMode::If);
  // Exit time is a fraction of the state's length, so 1 means the whole 0.5 s of Reveal.
  c->AddTransition("Reveal", "Shown").AtExitTime(1);
  c->AddTransition("Shown", "Hidden").When("doPlay", AnimatorConditionMode::IfNot);
  c->AddAnyStateTransition("Poof").OnTrigger("poof");
  c->AddTransition("Poof", "Hidden").AtExitTime(1);
  // An integer keeps its value after the transition, unlike a trigger. The condition therefore
  // stays true while Message plays.
  c->AddAnyStateTransition("Message").When("messageState", AnimatorConditionMode::Equals, 2);
  return c;
}

// Three listeners write into one log with different prefixes, so a single comparison checks the
// order of entries, clip ends and events. They capture this, so a Rig must stay where it was
// built.
struct Rig {
  Testing::Harness engine;
  Animator* animator = nullptr;
  std::vector<std::string> log;

  Rig() {
    GameObject* go = GameObject::Create("Banner");
    animator = go->AddComponent<Animator>();
    animator->controller = Banner();
    // The controller is assigned after the component was added, so Rebind is called to take it up
    // before the first step.
    animator->Rebind();
    animator->stateEntered.Add([this](const std::string& s) { log.push_back(">" + s); });
    animator->clipEnded.Add([this](const std::string& s) { log.push_back("end " + s); });
    animator->animationEvent.Add([this](const std::string& e) { log.push_back("event " + e); });
    engine.Step();
  }
  double Now() const { return Time::timeAsDouble(); }
};

TEST(Animator, PlayRaisesClipEndAfterTheStatesLength) {
  Rig rig;
  rig.animator->Play("Poof");   // 0.3 s: 18 frames at 60 fps
  const double played = rig.Now();
  double endedAt = -1;
  rig.animator->clipEnded.Add([&](const std::string& s) {
    // The name filter keeps the end of another clip, such as the looping Hidden that follows, from
    // overwriting the time.
    if (s == "Poof") endedAt = rig.Now();
  });
  rig.engine.Step(17);
  // After 17 frames only about 0.283 s have passed, so the end has not been raised and the start
  // value of -1 remains.
  EXPECT_LT(endedAt, 0);
  rig.engine.Step();
  EXPECT_NEAR(endedAt - played, 0.3, 1e-9);
  // The exit-time transition took it back to Hidden within the same frame.
  EXPECT_EQ(rig.animator->currentState(), "Hidden");
}

TEST(Animator, ParametersDriveTransitionsAndExitTimesChainExactly) {
  Rig rig;
  EXPECT_EQ(rig.animator->currentState(), "Hidden");
  // Drops whatever the setup logged, so the comparisons below hold only what doPlay caused.
  rig.log.clear();
  rig.animator->SetBool("doPlay", true);
  rig.engine.Step();
  // Leaving Hidden in the middle of its loop logs no clip end; only the entry into Reveal appears.
  EXPECT_EQ(rig.log, (std::vector<std::string>{">Reveal"}));
  // Reveal (0.5 s) hands over to Shown at exactly its end, with the event at 0.25 s on the way.
  rig.engine.Step(30);
  EXPECT_EQ(rig.log, (std::vector<std::string>{">Reveal", "event sparkle", "end Reveal", ">Shown"}));
  EXPECT_EQ(rig.animator->currentState(), "Shown");
  // Reveal ended exactly on a frame, so no leftover time is carried into Shown and it begins at 0.
  EXPECT_NEAR(rig.animator->normalizedTime(), 0, 1e-6f);
  rig.animator->SetBool("doPlay", false);
  rig.engine.Step();
  EXPECT_EQ(rig.animator->currentState(), "Hidden");
}

TEST(Animator, TriggersAreConsumedAndLoopsEndEachPass) {
  Rig rig;
  rig.animator->SetBool("doPlay", true);
  // One frame enters Reveal and thirty more play its 0.5 s, which makes 31.
  rig.engine.Step(31);   // into Shown (2 s loop)
  rig.log.clear();
  rig.engine.Advance(4);
  // Four seconds hold two passes of the 2 s loop, and each pass raises its own end.
  EXPECT_EQ(std::count(rig.log.begin(), rig.log.end(), "end Shown"), 2);
  rig.animator->SetTrigger("poof");
  rig.engine.Step();
  EXPECT_EQ(rig.animator->currentState(), "Poof");
  EXPECT_FALSE(rig.animator->GetBool("poof"));   // used up by the transition
  // Poof is still playing here, so Message is reached through its any-state transition and not by
  // an exit time.
  rig.animator->SetInteger("messageState", 2);
  rig.engine.Step();
  EXPECT_EQ(rig.animator->currentState(), "Message");
  rig.engine.Step(5);
  EXPECT_EQ(rig.animator->currentState(), "Message");   // an any-state transition does not re-enter its own state
}

TEST(Animator, SpeedScalesTimeAndDisablingResets) {
  Rig rig;
  rig.animator->speed = 2;
  rig.animator->Play("Message");   // 1 s at double speed
  double endedAt = -1;
  const double played = rig.Now();
  rig.animator->clipEnded.Add([&](const std::string&) { endedAt = rig.Now(); });
  rig.engine.Advance(0.5);
  // At speed 2 the 1 s clip needs 0.5 s on the game clock.
  EXPECT_NEAR(endedAt - played, 0.5, 1e-9);
  EXPECT_NEAR(rig.animator->normalizedTime(), 1, 1e-6f);   // a finished clip stays at its end

  rig.animator->SetBool("doPlay", true);
  // No step runs between setting doPlay and switching the object off, so the later checks show
  // that disabling restores both the start state and the parameter defaults.
  rig.animator->gameObject()->SetActive(false);
  rig.animator->gameObject()->SetActive(true);
  EXPECT_EQ(rig.animator->currentState(), "Hidden");
  EXPECT_FALSE(rig.animator->GetBool("doPlay"));
}

TEST(Animator, UnknownNamesAreWarnedAboutOnce) {
  Rig rig;
  rig.animator->SetBool("nope", true);
  rig.animator->SetBool("nope", true);
  rig.animator->Play("Nowhere");
  // The repeated parameter name gives one warning and the state name gives another, so three calls
  // make two. The unknown state leaves Hidden playing.
  EXPECT_EQ(rig.engine.log().Count(LogLevel::Warning), 2);
  EXPECT_EQ(rig.animator->currentState(), "Hidden");
}

TEST(SpriteAnimation, ShowsItsFramesOnTimeAndFinishes) {
  Testing::Harness engine;
  GameObject* go = GameObject::Create("Flame");
  auto* image = go->AddComponent<Image>();
  auto* anim = go->AddComponent<SpriteAnimation>();
  // Playback must not start during the step below, so that frame times count from the explicit
  // Play call.
  anim->playOnEnable = false;
  anim->loop = false;
  anim->frameTime = 0.1f;
  for (const char* f : {"flame_0", "flame_1", "flame_2"}) anim->frames.push_back(Sprite::Named(f));
  int finished = 0;
  anim->finished.Add([&] { ++finished; });
  engine.Step();
  anim->Play();
  EXPECT_EQ(image->sprite.name, "flame_0");
  engine.Advance(0.1);
  EXPECT_EQ(image->sprite.name, "flame_1");
  engine.Advance(0.1);
  EXPECT_EQ(image->sprite.name, "flame_2");
  // The last frame is also held for its full 0.1 s, so finishing comes at 0.3 s and not when
  // flame_2 first appears.
  EXPECT_EQ(finished, 0);
  engine.Advance(0.1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(image->sprite.name, "flame_2");
  EXPECT_FLOAT_EQ(anim->length(), 0.3f);
  // Looping with a pause on the last frame.
  anim->loop = true;
  // Three frames of 0.1 s plus the pause make a 0.5 s cycle. At 0.4 s the pause still holds
  // flame_2, and at 0.5 s flame_0 is back.
  anim->loopDelay = 0.2f;
  anim->Play();
  engine.Advance(0.4);
  EXPECT_EQ(image->sprite.name, "flame_2");
  engine.Advance(0.1);
  EXPECT_EQ(image->sprite.name, "flame_0");
}

}  // namespace
