/*
 * Turns the wheel's face to a target segment with one tween, flicks the pointer from that tween's
 * updates and raises OnSpinComplete when it ends. The direction has to be set before the spin,
 * because both the target angle and the pointer's reckoning depend on it.
 */
#include "poker/games/halvorywheel/HalvoryWheel_Wheel.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "poker/games/halvorywheel/HalvoryWheelAudioManager.h"

namespace Poker::HalvoryWheel {

float HalvoryWheel_Wheel::RotateDuration() const {
  const HalvoryWheelAudioManager* audio = HalvoryWheelAudioManager::_instance();
  return audio != nullptr && audio->wheelSpin ? audio->wheelSpin.length : HalvoryWheelAudioManager::kDefaultSpinSeconds;
}

float HalvoryWheel_Wheel::TargetAngle(int32_t step) {
  return _direction == Direction::AntiClockwise ? GetReverseRotationAngle(step) : GetRotationAngle(step);
}

void HalvoryWheel_Wheel::RotateWheel(int32_t targetSegment) {
  if (!OnSpinStart.Empty()) OnSpinStart.Raise();
  const int32_t n = numberSegments;
  // Segments to advance from the last stop; adding n keeps the dividend from going negative. With
  // 11 segments, from 8 to 2 is (2 + 11 - 8) % 11 = 5.
  const int32_t step = n >= 1 ? (targetSegment + n - lastSegment) % n : 0;
  // Stored at the start of the spin; WheelStopped later reads it as the winning segment.
  lastSegment = targetSegment;
  Engine::Ref<HalvoryWheel_Wheel> self(this);
  const auto complete = [self] {
    if (HalvoryWheel_Wheel* w = self.Get(); w != nullptr && !w->OnSpinComplete.Empty()) w->OnSpinComplete.Raise();
  };
  Engine::GameObject* face = wheel.Get();
  if (face == nullptr) {
    Engine::Log::Warning("HalvoryWheel_Wheel: no face to turn");
    // Completion still comes after the usual time, so whoever waits for the stop is not left
    // hanging.
    Engine::Tweens::DelayedCall(RotateDuration(), complete);
    return;
  }
  Engine::Tweens::Rotate(face, {0, 0, TargetAngle(step)}, RotateDuration())
      .SetEase(easing)
      .OnUpdate([self] {
        if (HalvoryWheel_Wheel* w = self.Get()) w->FlickPointer();
      })
      .OnComplete(complete);
}

void HalvoryWheel_Wheel::FlickPointer() {
  const Engine::GameObject* face = wheel.Get();
  const int32_t increment = PointerTriggerAngleIncrement();
  if (face == nullptr || increment <= 0) return;
  float a = std::fmod(face->transform.localEulerAngles.z, 360.0f);
  if (a < 0) a += 360;
  // Degrees covered in the spin's direction. With 11 segments the increment is 32, so the
  // boundaries lie at 16, 48 .. 336. After the last one currentSegment wraps to 0, and the 50
  // degree window (16 to 66) holds the next flick back until the new turn.
  const float b = _direction == Direction::AntiClockwise ? a : 360 - a;
  const float threshold = static_cast<float>(increment / 2 + currentSegment * increment);
  if (b < threshold || b >= threshold + 50) return;
  Flick();
  currentSegment = currentSegment + 1 >= numberSegments ? 0 : currentSegment + 1;
}

void HalvoryWheel_Wheel::Flick() {
  Engine::GameObject* needle = pointer.Get();
  if (needle == nullptr) return;
  Engine::Tweens::Kill(needle);
  // The needle swings against the wheel's own sense of rotation.
  const float angle = _direction == Direction::Clockwise ? 30.0f : -30.0f;
  Engine::Tweens::NewSequence()
      .Append(Engine::Tweens::Rotate(needle, {0, 0, angle}, 0.05f))
      .AppendCallback([ref = Engine::Ref<Engine::GameObject>(needle)] {
        if (Engine::GameObject* n = ref.Get()) n->transform.localEulerAngles.z = 0;
      });
}

}  // namespace Poker::HalvoryWheel
