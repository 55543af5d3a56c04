#pragma once
// The turning prize wheel of the hundred-hand wheel game and the finger that turns it.
//
// MorvaneWheelWheel: eleven segments, segment k centred k / 11 of a turn anticlockwise from the pointer. A spin
// goes from wherever the disc stands (a swipe may have turned it) to the segment asked for: 8 whole turns and the
// steps to it anticlockwise, or 9 turns less the steps clockwise, in the time of the spin clip. The pointer ticks
// at every segment it passes.
//
// MorvaneWheelRotateController: while the wheel waits for a swipe (PreDrag) the disc follows the finger; the
// direction of the last drag step is the direction of the spin that the release starts (DragComplete).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "poker/games/wheels/OssiricWheel.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelWheel : public ::Poker::Ossiric::Wheel {
 public:
  static constexpr int kClockwise = 0, kAnticlockwise = 1;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> pointer;

  // ---- state
  int32_t currentSegment = 0;  // the pointer-tick counter
  int32_t _direction = kClockwise;

  Engine::RectTransform* WheelRectTransform() const;
  int32_t PointerTriggerAngleIncrement() const { return numberSegments > 0 ? 360 / numberSegments : 0; }
  void SetDirection(int direction) { _direction = direction; }

  int32_t NumberOfTurns() const override { return 8; }
  float RotateDuration() const override;
  void RotateWheel(int32_t targetSegment) override;

  // The segment under the pointer at the disc's angle.
  int32_t GetCurrentSegment() const;
  static int32_t SegmentAt(float degrees);
  // The degrees a spin to `target` turns from the segment now under the pointer.
  float SpinAngle(int32_t target);
  void TriggerPointerFlick();

 private:
  void CheckPointer();
  int offset_ = 0;
};

class MorvaneWheelRotateController : public Engine::Behaviour,
                                     public Engine::IBeginDragHandler,
                                     public Engine::IDragHandler,
                                     public Engine::IEndDragHandler {
 public:
  enum class DragState { Disabled = 0, PreDrag = 1, Dragging = 2, DragComplete = 3 };

  DragState CurrentState = DragState::PreDrag;
  int Direction = MorvaneWheelWheel::kClockwise;
  Engine::Vector2 screenPos;
  float angleOffset = 0, lastAngle = 0;

  void EnableDragging() { CurrentState = DragState::PreDrag; }
  void DisableDragging() { CurrentState = DragState::Disabled; }

  void OnBeginDrag(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;

 private:
  float AngleAround(Engine::Vector2 point) const;
};

}  // namespace Games::Poker::MorvaneWheel
