#include "poker/games/wheels/OssiricWheel.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Poker::Ossiric {

void Wheel::RotateWheel(int32_t targetSegment) {
  if (!OnSpinStart.Empty()) OnSpinStart.Raise();
  const int32_t n = numberSegments;
  const int32_t step = n >= 1 ? (targetSegment + n - lastSegment) % n : 0;
  lastSegment = targetSegment;
  const float angle = GetRotationAngle(step);
  Engine::Ref<Wheel> self(this);
  const auto complete = [self] {
    if (Wheel* w = self.Get(); w != nullptr && !w->OnSpinComplete.Empty()) w->OnSpinComplete.Raise();
  };
  Engine::GameObject* face = wheel.Get();
  if (face == nullptr) {
    Engine::Log::Warning("Wheel: no face to turn on ", gameObject()->name());
    Engine::Tweens::DelayedCall(RotateDuration(), complete);
    return;
  }
  // The target is absolute, reached the full way: the Euler angle is interpolated as given. It goes on from where
  // the face stands, so the face ends on the segment asked for whatever spins came before (from rest the two are
  // the same).
  const float from = faceTarget_.value_or(face->transform.localEulerAngles.z);
  faceTarget_ = from + angle;
  Engine::Tweens::Rotate(face, {0, 0, *faceTarget_}, RotateDuration()).SetEase(easing).OnComplete(complete);
}

void Wheel::ResetWheel() {
  lastSegment = 0;
  faceTarget_ = 0.0f;
  if (Engine::GameObject* face = wheel.Get()) Engine::Tweens::Rotate(face, {0, 0, 0}, 0);
}

float Wheel::GetRotationAngle(int32_t segment) {
  const int32_t n = numberSegments;
  if (n < 1) return 0;
  return (-static_cast<float>(n - segment % n) / static_cast<float>(n) - static_cast<float>(NumberOfTurns())) * 360.0f;
}

float Wheel::GetReverseRotationAngle(int32_t segment) {
  const int32_t n = numberSegments;
  if (n < 1) return 0;
  return (static_cast<float>(segment % n) / static_cast<float>(n) + static_cast<float>(NumberOfTurns())) * 360.0f;
}

void Wheel::SpinWithDelay(int32_t targetSegment, float delay) { StartRoutine(SpinAfter(targetSegment, delay)); }

Engine::Routine Wheel::SpinAfter(int32_t targetSegment, float delay) {
  co_await Engine::Seconds(delay);
  RotateWheel(targetSegment);
}

}  // namespace Poker::Ossiric
