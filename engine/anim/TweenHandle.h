#pragma once
// TweenHandle: a safe link to a tween, and its fluent settings:
//
//   Tweens::Scale(card, 1.2f, 0.3f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).OnComplete([] { ... });
//
// Every call does nothing once the tween has ended (completed or killed), so code may keep a handle as long as
// it likes. Settings belong before the tween starts (the frame it was made in).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Routine.h"

namespace Engine {

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(uint64_t id) : id_(id) {}

  uint64_t id() const { return id_; }
  Tween* Get() const;

  TweenHandle SetEase(Ease ease) const;
  TweenHandle SetEase(std::function<float(float)> curve) const;
  TweenHandle SetOvershoot(float overshoot) const;
  TweenHandle SetDelay(float seconds) const;
  TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
  TweenHandle SetRelative(bool relative = true) const;
  TweenHandle SetUnscaledTime(bool unscaled = true) const;
  TweenHandle SetId(std::string id) const;
  TweenHandle From() const;
  TweenHandle OnStart(std::function<void()> callback) const;
  TweenHandle OnUpdate(std::function<void()> callback) const;
  TweenHandle OnStepComplete(std::function<void()> callback) const;
  TweenHandle OnComplete(std::function<void()> callback) const;
  TweenHandle OnKill(std::function<void()> callback) const;

  void Kill(bool complete = false) const;
  void Complete(bool withCallbacks = true) const;
  void Pause() const;
  void Play() const;
  void Restart() const;

  bool IsActive() const;
  bool IsPlaying() const;
  float Elapsed() const;
  float Duration(bool includeLoops = true) const;
  // co_await handle.WaitForCompletion() in a routine: resumes once the tween has ended (completed or killed).
  detail::WaitAwaiter WaitForCompletion() const;

 protected:
  template <class F>
  TweenHandle With(F&& change) const {
    if (Tween* t = Get()) change(*t);
    return *this;
  }
  uint64_t id_ = 0;
};

}  // namespace Engine
