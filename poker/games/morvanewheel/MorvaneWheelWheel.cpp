/*
 * Turns the prize disc to a given segment and lets a finger turn it beforehand. RotateWheel
 * measures the way from the disc's present angle, tweens the disc and raises OnSpinComplete at the
 * end, while the tween's updates ask CheckPointer whether the tip must tick. The drag controller
 * turns its own object and leaves a Direction and a DragComplete state for whoever starts the
 * spin. _direction has to be set before RotateWheel, as both the angle and the ticks depend on it.
 */
#include "poker/games/morvanewheel/MorvaneWheelWheel.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "poker/games/morvanewheel/MorvaneWheelAudioManagerBehaviour.h"

namespace Games::Poker::MorvaneWheel {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kFlickDegrees = 30, kFlickSeconds = 0.05f;

float Normalised(float degrees) {
  // fmod keeps the sign, so -30 stays -30 and is lifted to 330; 400 becomes 40.
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360;
  return a;
}
}  // namespace

// ---------------------------------------------------------------- the wheel

Engine::RectTransform* MorvaneWheelWheel::WheelRectTransform() const { return GetComponent<Engine::RectTransform>(); }

float MorvaneWheelWheel::RotateDuration() const {
  const float length = MorvaneWheelAudioManagerBehaviour::GetWheelSpinLength();
  return length > 0 ? length : Wheel::RotateDuration();
}

int32_t MorvaneWheelWheel::SegmentAt(float degrees) {
  const float a = Normalised(degrees);
  constexpr float kHalf = 360.0f / 22, kWhole = 360.0f / 11;
  // Segment 0 straddles the zero angle, so both ends of the circle belong to it. For 40 degrees,
  // (40 - 16.36) / 32.73 is 0.72, which rounds up to segment 1.
  if (a < kHalf || a > 360 - kHalf) return 0;
  return static_cast<int32_t>(std::ceil((a - kHalf) / kWhole));
}

int32_t MorvaneWheelWheel::GetCurrentSegment() const {
  const Engine::GameObject* disc = wheel.Get();
  return disc != nullptr ? SegmentAt(disc->transform.localEulerAngles.z) : 0;
}

float MorvaneWheelWheel::SpinAngle(int32_t target) {
  const int32_t n = numberSegments;
  if (n < 1) return 0;
  // Steps on to the target, kept within 0 to n - 1: from segment 9 to 2 of 11 it is 4, which
  // anticlockwise gives (4 / 11 + 8) * 360, about 3011 degrees.
  const int32_t step = ((target + n - GetCurrentSegment()) % n + n) % n;
  if (_direction != kClockwise) {
    return (static_cast<float>(step) / static_cast<float>(n) + static_cast<float>(NumberOfTurns())) * 360.0f;
  }
  return GetRotationAngle(step);
}

void MorvaneWheelWheel::RotateWheel(int32_t targetSegment) {
  if (!OnSpinStart.Empty()) OnSpinStart.Raise();
  const float angle = SpinAngle(targetSegment);
  lastSegment = targetSegment;
  // Whole-number division twice: 11 segments give 32, then 16 degrees.
  offset_ = PointerTriggerAngleIncrement() / 2;
  Engine::Ref<MorvaneWheelWheel> self(this);
  const auto complete = [self] {
    if (MorvaneWheelWheel* w = self.Get(); w != nullptr && !w->OnSpinComplete.Empty()) w->OnSpinComplete.Raise();
  };
  Engine::GameObject* disc = wheel.Get();
  if (disc == nullptr) {
    // With no disc the completion still comes after the same time, so a caller waiting for
    // OnSpinComplete goes on.
    Engine::Tweens::DelayedCall(RotateDuration(), complete);
    return;
  }
  const float from = disc->transform.localEulerAngles.z;
  Engine::Tweens::Rotate(disc, {0, 0, from + angle}, RotateDuration())
      .SetEase(easing)
      .OnUpdate([self] {
        if (MorvaneWheelWheel* w = self.Get()) w->CheckPointer();
      })
      .OnComplete(complete);
}

void MorvaneWheelWheel::CheckPointer() {
  const Engine::GameObject* disc = wheel.Get();
  const int32_t n = numberSegments;
  if (disc == nullptr || n < 1) return;
  const float a = Normalised(disc->transform.localEulerAngles.z);
  const float b = _direction == kAnticlockwise ? a : 360 - a;
  // currentSegment picks the next boundary to tick at. With 11 segments and offset_ 16, a count of
  // 2 ticks from about 81.5 up to 131.5 degrees; the width of 50 lets the tick land even when a
  // frame steps past the boundary.
  const float threshold = static_cast<float>(currentSegment) * (360.0f / static_cast<float>(n)) + static_cast<float>(offset_);
  if (threshold <= b && b < threshold + 50) {
    TriggerPointerFlick();
    currentSegment = (currentSegment + 1) % n;
  }
}

void MorvaneWheelWheel::TriggerPointerFlick() {
  MorvaneWheelAudioManagerBehaviour::PlayWheelClick();
  Engine::GameObject* tip = pointer.Get();
  if (tip == nullptr) return;
  // A running flick is ended first, so that two tweens do not turn the tip at once.
  Engine::Tweens::Kill(tip, true);
  const float z = _direction == kClockwise ? kFlickDegrees : -kFlickDegrees;
  Engine::Ref<Engine::GameObject> target(tip);
  Engine::Tweens::Rotate(tip, {0, 0, z}, kFlickSeconds).OnComplete([target] {
    if (Engine::GameObject* t = target.Get()) t->transform.localEulerAngles = {0, 0, 0};
  });
}

// ---------------------------------------------------------------- the finger

float MorvaneWheelRotateController::AngleAround(Engine::Vector2 point) const {
  return std::atan2(point.y - screenPos.y, point.x - screenPos.x) * kDegreesPerRadian;
}

void MorvaneWheelRotateController::OnBeginDrag(Engine::PointerEventData& data) {
  if (CurrentState != DragState::PreDrag) return;
  if (const auto* rect = GetComponent<Engine::RectTransform>()) screenPos = rect->ScreenCenter();
  const float right = gameObject()->transform.localEulerAngles.z;  // the right axis's angle in the plane
  // Keeps the disc from jumping to the finger: disc at 20 and finger at 50 give -30, so a finger
  // at 60 puts the disc at 30.
  angleOffset = right - AngleAround(data.position);
  CurrentState = DragState::Dragging;
}

void MorvaneWheelRotateController::OnDrag(Engine::PointerEventData& data) {
  if (CurrentState != DragState::Dragging) return;
  const float x = AngleAround(data.position);
  Direction = lastAngle < x ? MorvaneWheelWheel::kAnticlockwise : MorvaneWheelWheel::kClockwise;
  gameObject()->transform.localEulerAngles = {0, 0, x + angleOffset};
  lastAngle = x;
}

void MorvaneWheelRotateController::OnEndDrag(Engine::PointerEventData&) {
  // A release after DisableDragging leaves the state Disabled, since the drag is no longer
  // running.
  if (CurrentState == DragState::Dragging) CurrentState = DragState::DragComplete;
}

}  // namespace Games::Poker::MorvaneWheel
