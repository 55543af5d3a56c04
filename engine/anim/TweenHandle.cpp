/*
 * Reaches a tween through its id alone: each call looks the id up in TweenManager and does nothing
 * if the tween is gone or has ended. The settings go through With, which returns a copy of the
 * handle so that calls can be chained, even on an empty handle.
 */
#include "engine/anim/TweenHandle.h"

#include "engine/anim/TweenManager.h"

namespace Engine {

Tween* TweenHandle::Get() const {
  // Tween ids start at 1, so 0 marks a handle to nothing and needs no lookup.
  Tween* t = id_ ? TweenManager::Find(id_) : nullptr;
  return t && t->isActive() ? t : nullptr;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
  return With([&](Tween& t) {
    t.ease = ease;
    // Eased prefers customEase, so a curve left in place would hide the ease chosen here.
    t.customEase = nullptr;
  });
}
TweenHandle TweenHandle::SetEase(std::function<float(float)> curve) const {
  return With([&](Tween& t) { t.customEase = std::move(curve); });
}
TweenHandle TweenHandle::SetOvershoot(float overshoot) const { return With([&](Tween& t) { t.overshoot = overshoot; }); }
TweenHandle TweenHandle::SetDelay(float seconds) const { return With([&](Tween& t) { t.delay = seconds; }); }
TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
  return With([&](Tween& t) {
    // 0 would mean no play at all, so it becomes one loop; negative counts pass through and repeat
    // for ever.
    t.loops = loops == 0 ? 1 : loops;
    t.loopType = type;
  });
}
TweenHandle TweenHandle::SetRelative(bool relative) const { return With([&](Tween& t) { t.relative = relative; }); }
TweenHandle TweenHandle::SetUnscaledTime(bool unscaled) const { return With([&](Tween& t) { t.unscaledTime = unscaled; }); }
TweenHandle TweenHandle::SetId(std::string id) const { return With([&](Tween& t) { t.stringId = std::move(id); }); }
TweenHandle TweenHandle::From() const { return With([](Tween& t) { t.From(); }); }
TweenHandle TweenHandle::OnStart(std::function<void()> cb) const { return With([&](Tween& t) { t.onStart = std::move(cb); }); }
TweenHandle TweenHandle::OnUpdate(std::function<void()> cb) const { return With([&](Tween& t) { t.onUpdate = std::move(cb); }); }
TweenHandle TweenHandle::OnStepComplete(std::function<void()> cb) const {
  return With([&](Tween& t) { t.onStepComplete = std::move(cb); });
}
TweenHandle TweenHandle::OnComplete(std::function<void()> cb) const {
  return With([&](Tween& t) { t.onComplete = std::move(cb); });
}
TweenHandle TweenHandle::OnKill(std::function<void()> cb) const { return With([&](Tween& t) { t.onKill = std::move(cb); }); }

void TweenHandle::Kill(bool complete) const {
  // A tween inside a sequence is stepped by that sequence, so Kill, Complete and Restart on its
  // own handle are ignored.
  if (Tween* t = Get(); t && !t->nested) t->Kill(complete);
}
void TweenHandle::Complete(bool withCallbacks) const {
  if (Tween* t = Get(); t && !t->nested) t->Complete(withCallbacks);
}
void TweenHandle::Pause() const {
  if (Tween* t = Get()) t->Pause();
}
void TweenHandle::Play() const {
  if (Tween* t = Get()) t->Play();
}
void TweenHandle::Restart() const {
  // Get returns ended tweens as null, so this replays a tween that is still active, not one that
  // has completed.
  if (Tween* t = Get(); t && !t->nested) t->Restart();
}

bool TweenHandle::IsActive() const { return Get() != nullptr; }
bool TweenHandle::IsPlaying() const {
  Tween* t = Get();
  return t && t->isPlaying();
}
float TweenHandle::Elapsed() const {
  Tween* t = Get();
  return t ? static_cast<float>(t->elapsed()) : 0.0f;
}
float TweenHandle::Duration(bool includeLoops) const {
  Tween* t = Get();
  return t ? static_cast<float>(t->Duration(includeLoops)) : 0.0f;
}

detail::WaitAwaiter TweenHandle::WaitForCompletion() const {
  // The condition keeps the id by value, so the wait does not depend on this handle staying alive.
  // An empty handle counts as ended.
  const uint64_t id = id_;
  return Until([id] { return !TweenHandle(id).IsActive(); });
}

}  // namespace Engine
