/*
 * Runs nested routines as one chain that shares a RoutineState, whose leaf is the innermost
 * routine, the one to resume. Awaiting a child moves the leaf down and starts the child at once;
 * the child's end moves it back up and continues the parent. Awaiting a wait stores it in the
 * state and suspends.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace Engine {

namespace detail {
uint64_t CurrentEndOfFrameEpoch();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  RoutineState* state = p.state;
  // A state already done means an exception ended the chain, so the parent stays suspended.
  // Returning a handle transfers control without nesting a resume call, so long chains don't
  // deepen the stack.
  if (p.continuation && !(state && state->done)) {
    if (state) state->leaf = p.continuation;
    return p.continuation;
  }
  if (state) state->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    // Rethrowing recovers the type of the exception in flight, so that what() can be read.
    throw;
  } catch (const std::exception& e) {
    Log::Error("Routine ended by an exception: ", Log::Quote(e.what(), Log::kQuoteErrorBytes));
  } catch (...) {
    Log::Error("Routine ended by an exception");
  }
  // The whole chain ends: final_suspend sees done and does not resume the awaiting routine.
  if (state) state->done = true;
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  promise_type& cp = child.promise();
  // The child takes over the parent's state, so a wait at any depth lands in the same place.
  cp.state = parent.promise().state;
  cp.continuation = parent;
  if (cp.state) cp.state->leaf = child;
  return child;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineState* state = h.promise().state;
  if (!state) return;
  state->wait = std::move(wait);
  state->leaf = h;
}

namespace {
detail::WaitAwaiter MakeWait(RoutineWait::Kind kind) {
  detail::WaitAwaiter a;
  a.wait.kind = kind;
  a.wait.issuedFrame = Time::frameCount();
  a.wait.issuedEpoch = detail::CurrentEndOfFrameEpoch();
  return a;
}
}  // namespace

detail::WaitAwaiter NextFrame() { return MakeWait(RoutineWait::Kind::NextFrame); }

detail::WaitAwaiter Seconds(float seconds) {
  auto a = MakeWait(RoutineWait::Kind::GameSeconds);
  // The deadline is fixed when Seconds is called, not when its result is awaited: at game time 10,
  // Seconds(0.5) gives 10.5.
  a.wait.until = Time::timeAsDouble() + seconds;
  return a;
}

detail::WaitAwaiter RealSeconds(float seconds) {
  auto a = MakeWait(RoutineWait::Kind::RealSeconds);
  a.wait.until = Time::unscaledTimeAsDouble() + seconds;
  return a;
}

detail::WaitAwaiter EndOfFrame() { return MakeWait(RoutineWait::Kind::EndOfFrame); }

detail::WaitAwaiter detail::UntilPredicate(std::function<bool()> predicate) {
  auto a = MakeWait(RoutineWait::Kind::Until);
  a.wait.predicate = std::move(predicate);
  return a;
}

detail::WaitAwaiter detail::WhilePredicate(std::function<bool()> predicate) {
  // Negating the predicate lets one wait kind serve both forms.
  return UntilPredicate([p = std::move(predicate)] { return !p(); });
}

// Unlike awaiting a child, this links no continuation: the wait carries just the other routine's
// id.
detail::WaitAwaiter operator co_await(RoutineHandle handle) {
  auto a = MakeWait(RoutineWait::Kind::Routine);
  a.wait.routineId = handle.id;
  return a;
}

}  // namespace Engine
