#pragma once
// HalvoryWheel_Wheel: the prize wheel of the HalvoryWheel game: the generic wheel with eight full turns, a spin as
// long as the spin sound, a direction (the player's swipe) and a pointer that flicks at every segment boundary
// passing under it. Every phase starts from rest (angle 0, last segment 0), so a spin to segment s turns to
// -((n - s) / n + 8) x 360 degrees clockwise or (s / n + 8) x 360 anticlockwise; both stop on s.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/games/wheels/OssiricWheel.h"

namespace Poker::HalvoryWheel {

enum class Direction { Clockwise = 0, AntiClockwise = 1 };

class HalvoryWheel_Wheel : public Ossiric::Wheel {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> pointer;

  // ---- state
  int32_t currentSegment = 0;  // the boundary the pointer waits for next
  Direction _direction = Direction::Clockwise;

  int32_t NumberOfTurns() const override { return 8; }
  float RotateDuration() const override;
  void RotateWheel(int32_t targetSegment) override;

  void SetDirection(Direction direction) { _direction = direction; }
  int32_t PointerTriggerAngleIncrement() const { return numberSegments > 0 ? 360 / numberSegments : 0; }
  int32_t LastSegment() const { return lastSegment; }
  // The angle the wheel turns to for a spin from rest to `segment` in the wheel's direction.
  float TargetAngle(int32_t step);
  // One look at the pointer while the wheel turns (the spin tween's update).
  void FlickPointer();

 private:
  void Flick();
};

}  // namespace Poker::HalvoryWheel
