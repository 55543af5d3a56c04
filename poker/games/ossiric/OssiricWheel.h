#pragma once
// OssiricWheel: the eight-segment wheel of the eights bonus, the shared tween wheel turned in 4 s instead of 5,
// whose pointer flicks with a click each time a segment boundary passes it.
//
// Flicks: a = 360 - z (z the face's rotation in [0, 360)) is how far the face has turned within its turn; the
// next flick is due at b = 22 + 45 k degrees (half a segment, then a segment apart), k = currentSegment, and
// fires while a lies in [b, b + 50). k advances by one per flick, round the eight boundaries, and is never reset,
// so a later spin goes on with the sequence where the last one stopped. The test runs once per frame while the
// face turns (the frame after a rotation step has moved it).
#include <cstdint>

#include "engine/core/Ref.h"
#include "poker/games/wheels/OssiricWheel.h"

namespace Poker::Ossiric {

class OssiricWheel : public Wheel {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> pointer;
  // ---- state
  int32_t currentSegment = 0;

  float RotateDuration() const override { return 4; }
  void RotateWheel(int32_t targetSegment) override;
  // 360 / numberSegments in whole degrees; 0 without segments.
  int32_t PointerTriggerAngleIncrement() const;
  void TriggerPointerFlick();
  // The flick test for a face at z degrees (any angle; read modulo 360).
  void CheckFlick(float z);

 protected:
  void Update() override;

 private:
  bool turning_ = false;
};

}  // namespace Poker::Ossiric
