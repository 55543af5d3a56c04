#pragma once
// Ossiric::Wheel: a small generic prize wheel: one timed, eased rotation of the face to the segment the caller
// chose, with listeners told when a spin starts and when its rotation has ended. It knows nothing of prizes. The
// wheel games of the multiplier and side-feature families derive their wheels from it and call Spin,
// SpinWithDelay, ResetWheel, GetRotationAngle and GetReverseRotationAngle.
//
// A spin turns from where the face stands by GetRotationAngle(step), the step being the segments from the last
// segment to the one asked for: the rotation runs to that absolute local angle the full way (more than a turn, no
// wrapping to the short way). From rest (angle 0, last segment 0) a spin to segment k (0 < k < n) ends k / n of a
// turn counter-clockwise from the start after four to five clockwise turns, and a spin to segment 0 turns five
// whole turns. Because every spin goes on from the face's own angle, a spin that follows another without
// ResetWheel still stops on the segment asked for.
//
// With 8 segments and 4 turns: GetRotationAngle 0, 3, 7 = -1800, -1665, -1485; GetReverseRotationAngle 3, 0 =
// 1575, 1440. A wheel of fewer than one segment turns by 0 and still reports its start and end.
#include <cstdint>
#include <optional>

#include "engine/anim/Ease.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Poker::Ossiric {

class Wheel : public Engine::Behaviour {
 public:
  using OnSpinStartHandler = Engine::Event<>;
  using OnSpinCompleteHandler = Engine::Event<>;

  OnSpinStartHandler OnSpinStart;
  OnSpinCompleteHandler OnSpinComplete;
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> wheel;  // the face that turns
  Engine::Ease easing = Engine::Ease::Linear;
  int32_t numberSegments = 0;
  // ---- state
  int32_t lastSegment = 0;  // the segment the wheel was last sent to

  // ================================================================ virtual operations, in slot order
  virtual int32_t NumberOfTurns() const { return 4; }
  virtual float RotateDuration() const { return 5; }
  virtual void RotateWheel(int32_t targetSegment);
  // lastSegment 0 and the face back to angle 0 at the next animation update.
  virtual void ResetWheel();
  // Degrees for a step of `segment` segments, clockwise.
  virtual float GetRotationAngle(int32_t segment);

  void Spin(int32_t targetSegment) { RotateWheel(targetSegment); }
  // Waits `delay` seconds in a routine of the wheel (a later frame, even for 0), then spins; returns at once.
  void SpinWithDelay(int32_t targetSegment, float delay);
  // Degrees for a step of `segment` segments, counter-clockwise.
  float GetReverseRotationAngle(int32_t segment);

 private:
  Engine::Routine SpinAfter(int32_t targetSegment, float delay);
  // Where the face is sent (its angle once the last rotation or reset has run): a spin asked for in the frame of
  // a reset, before the reset's animation has run, still goes on from 0.
  std::optional<float> faceTarget_;
};

}  // namespace Poker::Ossiric
