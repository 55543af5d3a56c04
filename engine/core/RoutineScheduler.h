#pragma once
// The routine and delayed-call tables behind Behaviour. The frame loop calls RunDue on its routine step and
// RunEndOfFrame after drawing; app code goes through Behaviour.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class Behaviour;

struct RoutineState {
  uint64_t id = 0;
  ObjectId owner;
  Routine root;
  std::coroutine_handle<> leaf;  // the innermost routine, which the next resume continues
  RoutineWait wait;
  bool running = false;          // inside a resume right now
  bool stopRequested = false;    // stop once the running resume returns
  bool done = false;
};

class RoutineScheduler {
 public:
  static RoutineHandle Start(Behaviour& owner, Routine routine);
  static void Stop(RoutineHandle handle);
  static void StopAllOf(Behaviour& owner);
  static bool IsRunning(RoutineHandle handle);
  static size_t RoutineCount();

  static void AddDelayedCall(Behaviour& owner, std::string name, std::function<void()> call, float delay,
                             float rate);
  static void CancelDelayedCalls(const Behaviour& owner, const std::string* name);
  static bool HasDelayedCall(const Behaviour& owner, const std::string* name);

  // Resumes routines whose waits are over (game, real, frame and predicate waits), then runs due delayed calls.
  static void RunDue();
  // Resumes routines waiting for the end of this frame.
  static void RunEndOfFrame();
  // Destroys every routine and delayed call (world shutdown).
  static void Clear();

 private:
  static void Resume(RoutineState& state);
  // Frees a routine that has run to its end or was stopped while it ran.
  static void FinishIfOver(RoutineState& state);
  // Stops a routine: at once, or as soon as the resume it is in returns.
  static void End(RoutineState& state);
  static void Finish(RoutineState& state);
  static bool Ready(const RoutineWait& wait);
};

}  // namespace Engine
