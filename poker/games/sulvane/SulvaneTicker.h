#pragma once
// SulvaneTicker: the pointer flap of the progressive wheel. While enabled it follows the face: the further the
// face has turned past a segment border, the further the flap is pushed (up to MaxAngle, to the side the wheel
// turns), and when the next border arrives it snaps back to rest over 0.25 s.
#include <cstdint>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Poker::Sulvane {

class SulvaneWheel;

class SulvaneTicker : public Engine::Behaviour {
 public:
  static constexpr float kBackSeconds = 0.25f;

  // ---- set in the scene
  float MaxAngle = 20;
  Engine::Ref<SulvaneWheel> Wheel;

  // ---- state
  bool _enabled = false;
  float _previousAngle = 0;
  Engine::Ref<Engine::GameObject> _wheelTransform;
  int32_t _wheelSegments = 0;
  float _direction = 1;
  float _wheelInitialRotation = 0;
  float _wheelSegmentSize = 0;
  float _lastAngle = 0;
  Engine::TweenHandle _backTween;

  void SetEnabled(bool on, bool anticlockwise);

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The face's angle past the last segment border, in 0 .. the segment size.
  float PastBorder() const;
};

}  // namespace Poker::Sulvane
