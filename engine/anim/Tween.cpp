/*
 * Moves one tween's clock and turns it into an eased progress for the subclass to apply. Step uses
 * up the delay, starts the tween once, moves position_ and calls AdvanceTo, which finds the loop
 * and calls Apply. Complete and Rewind set position_ directly and show the value there. Callbacks
 * may end the tween, so Step checks its state again before going on.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/TweenManager.h"

namespace Engine {

namespace {
constexpr double kEpsilon = 1e-6;   // float durations against double clocks: within a microsecond is on time
uint64_t nextId = 0;
}  // namespace

Tween::Tween() : id_(++nextId) {}

Tween::~Tween() { TweenManager::Forget(*this); }

void Tween::SetTarget(Object* target) {
  target_ = Ref<Object>(target);
  // Remembered apart from the Ref, so that TargetGone can tell a destroyed target from a tween
  // that never had one.
  hasTarget_ = target != nullptr;
}

void Tween::From() {}

bool Tween::TargetGone() const { return hasTarget_ && !target_; }

float Tween::Eased(float t) const { return customEase ? customEase(t) : Easing::Evaluate(ease, t, overshoot); }

double Tween::Duration(bool includeLoops) const {
  const double one = std::max(0.0f, duration);
  return includeLoops && loops > 1 ? one * loops : one;
}

double Tween::TotalTime() const { return std::max(0.0f, delay) + Duration(true); }

void Tween::EnsureStarted() {
  if (started_) return;
  started_ = true;
  Capture();
  if (onStart) onStart();
}

void Tween::FinishQuietly() { killed_ = true; }

void Tween::AdvanceQuietly(double position, double previous) {
  // With the handler moved out, AdvanceTo finds none to call; it is put back afterwards.
  auto stepComplete = std::move(onStepComplete);
  onStepComplete = nullptr;
  AdvanceTo(position, previous);
  onStepComplete = std::move(stepComplete);
}

void Tween::AdvanceTo(double position, double previous) {
  const double d = std::max(0.0f, duration);
  const bool infinite = loops < 0;
  const int loopCount = infinite ? std::numeric_limits<int>::max() : std::max(1, loops);
  const double total = infinite ? std::numeric_limits<double>::infinity() : d * loopCount;
  int loop;
  double local;
  // The end belongs to the last loop: 3 loops of 1 s at 3.0 give loop 2 at local 1, not loop 3 at
  // 0, which would show the start value.
  if (d <= 0 || (!infinite && position >= total - kEpsilon)) {
    loop = infinite ? 0 : loopCount - 1;
    local = d;
  } else {
    loop = static_cast<int>(std::floor(position / d));
    local = position - loop * d;
  }
  if (d > 0) {
    // Counts the loop ends passed: from 0.9 to 2.1 with 1 s loops gives 2 - 0, so two calls in one
    // step.
    const int crossed = static_cast<int>(std::floor((position + kEpsilon) / d)) - static_cast<int>(std::floor((previous + kEpsilon) / d));
    for (int i = 0; i < crossed && onStepComplete; ++i) onStepComplete();
  }
  float t = d > 0 ? static_cast<float>(local / d) : 1.0f;
  if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
  Apply(Eased(t), loopType == LoopType::Incremental ? loop : 0);
}

double Tween::Step(double dt) {
  if (!isActive()) return dt;
  if (paused_) return 0;
  if (TargetGone()) {
    FinishQuietly();
    return dt;
  }
  double remaining = std::max(0.0, dt);
  if (delayElapsed_ < delay) {
    // With a delay of 0.5, 0.4 of it gone and a step of 0.25, the delay takes 0.1 and the tween
    // plays the other 0.15.
    const double take = std::min(remaining, delay - delayElapsed_);
    delayElapsed_ += take;
    remaining -= take;
    if (delayElapsed_ < delay - kEpsilon) return 0;
  }
  EnsureStarted();
  if (!isActive() || TargetGone()) {
    if (isActive()) FinishQuietly();
    return remaining;
  }
  const double total = loops < 0 ? std::numeric_limits<double>::infinity() : Duration(true);
  const double previous = position_;
  position_ = std::min(total, position_ + remaining);
  const double leftover = std::max(0.0, remaining - (position_ - previous));
  const bool done = position_ >= total - kEpsilon;
  if (done) position_ = total;
  AdvanceTo(position_, previous);
  if (!isActive()) return leftover;
  if (onUpdate) onUpdate();
  if (done && isActive()) {
    // Set before onComplete, so the handler already sees an ended tween and a Kill from it does
    // nothing.
    complete_ = true;
    if (onComplete) onComplete();
    return leftover;
  }
  return 0;
}

void Tween::Kill(bool complete) {
  if (!isActive()) return;
  if (complete) {
    Complete(true);
    return;
  }
  killed_ = true;
  if (onKill) onKill();
}

void Tween::Complete(bool withCallbacks) {
  if (!isActive()) return;
  if (TargetGone()) {
    FinishQuietly();
    return;
  }
  EnsureStarted();
  const double d = std::max(0.0f, duration);
  // A tween that loops for ever completes at the end of the loop it is in.
  const double end = loops < 0 ? (d > 0 ? (std::floor(position_ / d) + 1) * d : 0) : Duration(true);
  const double previous = position_;
  position_ = end;
  if (loops < 0) {
    // At 2.3 s of 1 s loops, end is 3; the epsilon keeps this at loop 2, the one being played,
    // rather than 3.
    const int loop = d > 0 ? static_cast<int>(std::floor((end - kEpsilon) / d)) : 0;
    float t = 1;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 0;
    Apply(Eased(t), loopType == LoopType::Incremental ? loop : 0);
  } else if (withCallbacks) {
    AdvanceTo(end, previous);
  } else {
    AdvanceQuietly(end, previous);
  }
  complete_ = true;
  if (withCallbacks && onComplete) onComplete();
}

void Tween::Rewind() {
  delayElapsed_ = 0;
  position_ = 0;
  complete_ = false;
  // started_ stays set, so a replay uses the start value captured the first time and does not call
  // onStart again.
  if (started_ && !TargetGone()) AdvanceQuietly(0, 0);
}

void Tween::Restart() {
  Rewind();
  paused_ = false;
}

}  // namespace Engine
