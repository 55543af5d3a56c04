#pragma once
// Routines: step-wise work written as C++20 coroutines, started by a Behaviour and resumed by the frame loop.
//
//   Engine::Routine Blink() {
//     while (true) { Toggle(); co_await Engine::Seconds(0.5f); }
//   }
//   StartRoutine(Blink());
//
// - StartRoutine runs the routine at once up to its first wait.
// - co_await NextFrame()      resumes on the next frame's routine step.
// - co_await Seconds(t)       resumes on the first routine step at least t seconds of game time later (and never
//                             in the frame it was issued); a time scale of 0 holds it.
// - co_await RealSeconds(t)   the same on unscaled time.
// - co_await EndOfFrame()     resumes after drawing, at the end of the current frame.
// - co_await Until(pred)      resumes on the first later routine step where pred() holds.
// - co_await Child()          runs another routine inside this one, at once; this one resumes as soon as it ends.
// - co_await handle           waits for a routine started elsewhere (StartRoutine's handle) to end.
// A routine belongs to the Behaviour that started it and ends (its frame destroyed, destructors run) when that
// Behaviour's object is deactivated or destroyed, or by StopRoutine / StopAllRoutines. An exception escaping a
// routine is logged and ends the whole routine.
//
// Compiler note (GCC 12): a lambda temporary written inside a co_await expression is destroyed twice. Never pass
// a lambda that captures a value with a destructor (shared_ptr, string, function...) straight into a co_await
// expression; capture by reference or pointer, or name the lambda first. Until and While refuse such lambdas at
// compile time.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;  // the routine that awaits this one, if any

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle handle() const { return handle_; }

  // Awaiting a routine runs it as a child of the awaiting one.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() & noexcept { return {handle_}; }
  ChildAwaiter operator co_await() && noexcept { return {handle_}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies a started routine; empty when StartRoutine refused or the routine already ended.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, Routine };
  Kind kind = Kind::NextFrame;
  int issuedFrame = 0;
  uint64_t issuedEpoch = 0;   // end-of-frame walks started before the wait (EndOfFrame)
  double until = 0;           // clock value to reach (GameSeconds, RealSeconds)
  std::function<bool()> predicate;
  uint64_t routineId = 0;     // the awaited routine (Routine)
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

detail::WaitAwaiter NextFrame();
detail::WaitAwaiter Seconds(float seconds);
detail::WaitAwaiter RealSeconds(float seconds);
detail::WaitAwaiter EndOfFrame();
namespace detail {
WaitAwaiter UntilPredicate(std::function<bool()> predicate);
WaitAwaiter WhilePredicate(std::function<bool()> predicate);

// GCC 12 destroys a lambda temporary that stands inside a co_await expression twice, so a lambda that captures
// something with a destructor (a shared_ptr, a string, a std::function) by value would free it early. Such a
// predicate is refused here at compile time: capture by reference or pointer (the routine's frame outlives the
// wait), or name the lambda before the co_await.
template <class F>
constexpr bool SafeInAwaitExpression() {
  using D = std::decay_t<F>;
  return std::is_same_v<D, std::function<bool()>> || std::is_trivially_destructible_v<D> ||
         std::is_lvalue_reference_v<F>;
}
}  // namespace detail

template <class F>
detail::WaitAwaiter Until(F&& predicate) {
  static_assert(detail::SafeInAwaitExpression<F>(),
                "Until: capture by reference or pointer, or name the lambda first (see the note above)");
  return detail::UntilPredicate(std::function<bool()>(std::forward<F>(predicate)));
}
// While pred() holds, keep waiting (the managed WaitWhile).
template <class F>
detail::WaitAwaiter While(F&& predicate) {
  static_assert(detail::SafeInAwaitExpression<F>(),
                "While: capture by reference or pointer, or name the lambda first (see the note above)");
  return detail::WhilePredicate(std::function<bool()>(std::forward<F>(predicate)));
}
detail::WaitAwaiter operator co_await(RoutineHandle handle);

}  // namespace Engine
