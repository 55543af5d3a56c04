/*
 * Drives coroutines and delayed calls through an engine stepped by hand, and checks which frame
 * every logged step lands in. The fixture loads a scene holding one Runner; a test starts routines
 * on it, lets frames pass with Step, then compares the Runner's log or counters handed in by
 * pointer. StartRoutine runs a routine up to its first wait before it returns, so a test reads the
 * starting frame f ahead of that call. With frames of 0.1 s, a wait of 0.3 s begun in frame f ends
 * in f + 3.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "Recorder.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// Notes each step of a routine with the frame it ran in.
class Runner : public Behaviour {
 public:
  std::vector<std::string> steps;
  // The frame number is read when the step runs, not when the routine was started, so "next@8"
  // means the routine was resumed in frame 8.
  void Note(const std::string& what) { steps.push_back(what + "@" + std::to_string(Time::frameCount())); }

  Routine Frames() {
    Note("begin");
    co_await NextFrame();
    Note("next");
    co_await NextFrame();
    Note("again");
  }

  Routine Timed(float seconds) {
    Note("begin");
    co_await Seconds(seconds);
    Note("waited");
  }

  Routine Inner() {
    Note("inner-begin");
    co_await Seconds(0.5f);
    Note("inner-end");
  }

  // Awaiting Inner directly, without StartRoutine, makes it part of this routine: its first step
  // shares the frame of "outer-begin".
  Routine Outer() {
    Note("outer-begin");
    co_await Inner();
    Note("outer-after-inner");
    co_await NextFrame();
    Note("outer-end");
  }

  Routine Forever(int* ticks) {
    // The guard lives in the coroutine's frame. The loop below never ends by itself, so "cleanup"
    // is logged just when the scheduler destroys that frame. It carries no frame number because it
    // bypasses Note.
    struct Guard {
      std::vector<std::string>* steps;
      ~Guard() { steps->push_back("cleanup"); }
    } guard{&steps};
    while (true) {
      // Counting before the wait means the start itself gives one tick: after n frames the count
      // is n + 1.
      ++*ticks;
      co_await NextFrame();
    }
  }

  Routine Throws() {
    Note("before");
    co_await NextFrame();
    // Thrown after a wait, so the exception arises inside Step and not inside StartRoutine.
    throw std::runtime_error("bad step");
  }

  Routine EndOfFrameThenNext() {
    co_await EndOfFrame();
    Note("eof");
    co_await EndOfFrame();
    Note("eof2");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  Testing::Harness engine{0.1};  // ten frames a second keeps the arithmetic readable
  Runner* runner = nullptr;
  void SetUp() override {
    // The tests use the pointer straight away, so they rely on the builder having run by the time
    // LoadScene returns.
    engine.LoadScene("Main", [this](Scene& s) { runner = s.CreateRoot("Runner")->AddComponent<Runner>(); });
  }
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndNextFrameResumesOncePerFrame) {
  const int f = Time::frameCount();
  runner->StartRoutine(runner->Frames());
  EXPECT_THAT(runner->steps, ElementsAre("begin@" + std::to_string(f)));
  // Two frames finish the routine; the third shows that nothing more is logged and that the
  // finished routine has left the scheduler.
  engine.Step(3);
  EXPECT_THAT(runner->steps, ElementsAre("begin@" + std::to_string(f), "next@" + std::to_string(f + 1),
                                         "again@" + std::to_string(f + 2)));
  EXPECT_EQ(RoutineScheduler::RoutineCount(), 0u);
}

TEST_F(RoutineTest, SecondsWaitOnGameTimeAndHoldAtTimeScaleZero) {
  const int f = Time::frameCount();
  runner->StartRoutine(runner->Timed(0.3f));
  // Two frames make 0.2 s, short of 0.3, so "begin" is still the sole entry; the next frame
  // completes the wait.
  engine.Step(2);
  EXPECT_EQ(runner->steps.size(), 1u);
  engine.Step();
  EXPECT_EQ(runner->steps.back(), "waited@" + std::to_string(f + 3));

  runner->steps.clear();
  runner->StartRoutine(runner->Timed(0.2f));
  Time::SetTimeScale(0);
  // Ten frames would cover the 0.2 s wait five times over, yet at scale 0 no game time passes. The
  // two frames after the scale returns to 1 supply the whole wait.
  engine.Step(10);
  EXPECT_EQ(runner->steps.size(), 1u);
  Time::SetTimeScale(1);
  engine.Step(2);
  EXPECT_EQ(runner->steps.size(), 2u);
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsForTheNextFrame) {
  const int f = Time::frameCount();
  runner->StartRoutine(runner->Timed(0));
  // A zero wait still suspends: "waited" is missing until a frame has passed.
  EXPECT_EQ(runner->steps.size(), 1u);
  engine.Step();
  EXPECT_EQ(runner->steps.back(), "waited@" + std::to_string(f + 1));
}

TEST_F(RoutineTest, RealSecondsIgnoreTheTimeScale) {
  int done = 0;
  // A static function cannot capture, so all state comes in as parameters, which are copied into
  // the coroutine's frame. Captures of a coroutine lambda would stay in the lambda object and
  // could be gone by the time it resumes. The pointed-to locals must still outlive the routine.
  struct Local {
    static Routine Wait(int* done) {
      co_await RealSeconds(0.2f);
      ++*done;
    }
  };
  Time::SetTimeScale(0);
  runner->StartRoutine(Local::Wait(&done));
  engine.Step(2);
  EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndTheOuterResumesTheMomentItEnds) {
  const int f = Time::frameCount();
  runner->StartRoutine(runner->Outer());
  // Inner's 0.5 s ends at f + 5, where Outer goes on in the same frame; its own NextFrame then
  // gives f + 6, the sixth step.
  engine.Step(6);
  const auto at = [&](int d) { return std::to_string(f + d); };
  EXPECT_THAT(runner->steps, ElementsAre("outer-begin@" + at(0), "inner-begin@" + at(0), "inner-end@" + at(5),
                                         "outer-after-inner@" + at(5), "outer-end@" + at(6)));
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForARoutineStartedElsewhere) {
  RoutineHandle timed = runner->StartRoutine(runner->Timed(0.3f));
  bool after = false;
  struct Local {
    static Routine Wait(RoutineHandle h, bool* after) {
      co_await h;
      *after = true;
    }
  };
  runner->StartRoutine(Local::Wait(timed, &after));
  engine.Step(2);
  EXPECT_FALSE(after);
  // The awaited routine ends on the first of these two frames. The second is slack, so the test
  // does not fix whether the waiter resumes in that same frame or one later.
  engine.Step(2);
  EXPECT_TRUE(after);
}

TEST_F(RoutineTest, UntilAndWhileCheckOnLaterFrames) {
  bool flag = true;
  int resumed = 0;
  struct Local {
    static Routine Wait(bool* flag, int* resumed) {
      co_await Until([flag] { return *flag; });
      ++*resumed;
      co_await While([flag] { return *flag; });
      ++*resumed;
    }
  };
  runner->StartRoutine(Local::Wait(&flag, &resumed));
  EXPECT_EQ(resumed, 0);  // even when already true, a wait never ends in the frame it began
  // The flag has been true since the start, so this one frame is enough for Until. The routine
  // then enters While, which holds as long as the flag stays true.
  engine.Step();
  EXPECT_EQ(resumed, 1);
  engine.Step(3);
  EXPECT_EQ(resumed, 1);
  flag = false;
  engine.Step();
  EXPECT_EQ(resumed, 2);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsRoutinesAndRunsTheirCleanupButDisablingDoesNot) {
  int ticks = 0;
  runner->StartRoutine(runner->Forever(&ticks));
  engine.Step(2);
  // One tick from the start and one for each of two frames. Disabling the component leaves the
  // routine running, which gives 5 after two more.
  EXPECT_EQ(ticks, 3);
  runner->SetEnabled(false);
  engine.Step(2);
  EXPECT_EQ(ticks, 5);
  runner->gameObject()->SetActive(false);
  // Checked with no Step in between: deactivation destroys the coroutine frame within the
  // SetActive call.
  EXPECT_THAT(runner->steps, ElementsAre("cleanup"));
  engine.Step(2);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(RoutineScheduler::RoutineCount(), 0u);
  // An inactive object can't start one.
  EXPECT_FALSE(runner->StartRoutine(runner->Forever(&ticks)));
  EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTest, CleanupThatStopsAnotherRoutineOfTheSameComponentEndsBothOnDeactivation) {
  struct Local {
    static Routine StopsOtherOnCleanup(Runner* r, RoutineHandle* other) {
      // Its destructor calls back into StopRoutine while the deactivation is already ending this
      // component's routines, so the list of routines may change during that walk.
      struct Guard {
        Runner* r;
        RoutineHandle* other;
        ~Guard() { r->StopRoutine(*other); }
      } guard{r, other};
      while (true) co_await NextFrame();
    }
  };
  int ticks = 0;
  RoutineHandle other;
  runner->StartRoutine(Local::StopsOtherOnCleanup(runner, &other));
  // The handle is filled in after the first routine has started. That works because the guard
  // keeps a pointer to it and reads it on cleanup.
  other = runner->StartRoutine(runner->Forever(&ticks));
  engine.Step();
  runner->gameObject()->SetActive(false);
  // A single entry shows that the second routine was cleaned up once, although both the guard and
  // the deactivation end it.
  EXPECT_THAT(runner->steps, ElementsAre("cleanup"));
  EXPECT_EQ(RoutineScheduler::RoutineCount(), 0u);
}

TEST_F(RoutineTest, StopByHandleStopAllAndDestroy) {
  int a = 0, b = 0;
  RoutineHandle ha = runner->StartRoutine(runner->Forever(&a));
  runner->StartRoutine(runner->Forever(&b));
  runner->StopRoutine(ha);
  EXPECT_FALSE(runner->IsRoutineRunning(ha));
  engine.Step();
  // The stopped routine keeps the tick from its start; the other one adds a tick in this frame.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  runner->StopAllRoutines();
  engine.Step();
  EXPECT_EQ(b, 2);

  // A fresh routine is needed here, since StopAllRoutines has ended the earlier ones and Destroy
  // would have nothing to end.
  runner->StartRoutine(runner->Forever(&b));
  Destroy(runner->gameObject());
  engine.Step();
  EXPECT_EQ(RoutineScheduler::RoutineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
  int after = 0;
  struct Local {
    static Routine SelfStop(Runner* r, int* after) {
      // Runs inside StartRoutine, before the first wait, so the routine is stopped while its own
      // code is still executing and its frame must survive until it suspends.
      r->StopAllRoutines();
      ++*after;  // the current step runs to its end
      co_await NextFrame();
      ++*after;
    }
  };
  runner->StartRoutine(Local::SelfStop(runner, &after));
  engine.Step(2);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(RoutineScheduler::RoutineCount(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
  runner->StartRoutine(runner->Throws());
  engine.Step(2);
  EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "bad step"));
  EXPECT_EQ(RoutineScheduler::RoutineCount(), 0u);
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameThenTheNext) {
  const int f = Time::frameCount();
  runner->StartRoutine(runner->EndOfFrameThenNext());
  // The routine was started between steps, so the first end of frame it meets is that of f + 1.
  // The second wait moves on to f + 2 rather than ending again at once.
  engine.Step(2);
  EXPECT_THAT(runner->steps,
              ElementsAre("eof@" + std::to_string(f + 1), "eof2@" + std::to_string(f + 2)));
}

TEST_F(RoutineTest, DelayedCallsRunOnGameTimeWhileDisabledAndEndOnCancel) {
  int once = 0, repeated = 0;
  // Due at 0.25, between the frames at 0.2 and 0.3, so it runs in the latter.
  runner->Invoke("Once", [&] { ++once; }, 0.25f);
  runner->InvokeRepeating("Tick", [&] { ++repeated; }, 0.1f, 0.2f);
  runner->SetEnabled(false);
  runner->gameObject()->SetActive(false);
  EXPECT_TRUE(runner->IsInvoking("Tick"));
  engine.Step(3);  // t = 0.3 after the calls were made
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 2);  // at 0.1 and 0.3
  Time::SetTimeScale(0);
  engine.Step(5);
  EXPECT_EQ(repeated, 2);
  Time::SetTimeScale(1);
  // Without the cancel, the five frames below would reach 0.8 and run the calls due at 0.5 and
  // 0.7.
  runner->CancelInvoke("Tick");
  EXPECT_FALSE(runner->IsInvoking("Tick"));
  engine.Step(5);
  EXPECT_EQ(repeated, 2);
}

TEST_F(RoutineTest, RepeatingCallCatchesUpWhenAFrameSpansSeveralPeriods) {
  int ticks = 0;
  runner->InvokeRepeating("Tick", [&] { ++ticks; }, 0.0f, 0.025f);
  engine.Step(1);  // 0.1 s: the calls due at 0, 0.025, 0.05, 0.075 and 0.1
  EXPECT_EQ(ticks, 5);
}

TEST_F(RoutineTest, DelayedCallsEndWithTheirComponent) {
  int calls = 0;
  runner->Invoke([&] { ++calls; }, 0.2f);
  // Destroys the component alone and leaves its object in place; the pending call must go with it,
  // well before the 0.5 s stepped here would have made it due.
  Destroy(runner);
  engine.Step(5);
  EXPECT_EQ(calls, 0);
}

}  // namespace
