/*
 * Turns the angle of the wheel's face into the tilt of the flap. Awake takes the face, the segment
 * size and the resting remainder from the wheel, and SetEnabled picks the side. Update then
 * compares each frame's tilt with the last one, pushing the flap while it grows and starting the
 * return tween once it does not.
 */
#include "poker/games/sulvane/SulvaneTicker.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "poker/games/sulvane/SulvaneWheel.h"

namespace Poker::Sulvane {

namespace {
// An angle in 0 .. 360.
float Turned(float degrees) {
  const float a = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input, so -30 becomes 330 here and the remainder by the segment
  // size is not negative.
  return a < 0 ? a + 360.0f : a;
}
}  // namespace

void SulvaneTicker::Awake() {
  SulvaneWheel* wheel = Wheel.Get();
  if (wheel == nullptr) return;
  _wheelTransform = wheel->wheel;
  _wheelSegments = wheel->numberOfSegments;
  _wheelSegmentSize = _wheelSegments > 0 ? 360.0f / static_cast<float>(_wheelSegments) : 360.0f;
  const Engine::GameObject* face = _wheelTransform.Get();
  _wheelInitialRotation = std::fmod(Turned(face != nullptr ? face->transform.localEulerAngles.z : 0), _wheelSegmentSize);
}

float SulvaneTicker::PastBorder() const {
  const Engine::GameObject* face = _wheelTransform.Get();
  const float angle = face != nullptr ? face->transform.localEulerAngles.z : 0;
  // With 20 segments of 18 degrees, a face at 50 gives 14 and one at 55 gives 1; a drop like that
  // starts the return.
  return std::fmod(Turned(angle), _wheelSegmentSize);
}

void SulvaneTicker::SetEnabled(bool on, bool anticlockwise) {
  _previousAngle = 0;
  _direction = anticlockwise ? -1.0f : 1.0f;
  _enabled = on;
}

void SulvaneTicker::Update() {
  if (!_enabled) return;
  const float offset = std::abs(PastBorder() - _wheelInitialRotation);
  const float d = std::min(MaxAngle, offset);
  if (_lastAngle < d) {
    // A return still running would go on writing the same rotation.
    _backTween.Kill();
    _backTween = {};
    gameObject()->transform.localEulerAngles = {0, 0, d * _direction};
  } else if (!_backTween.IsActive()) {
    Engine::Ref<SulvaneTicker> self(this);
    _backTween = Engine::Tweens::Rotate(gameObject(), {0, 0, 0}, kBackSeconds).OnComplete([self] {
      if (SulvaneTicker* ticker = self.Get()) ticker->_backTween = {};
    });
  }
  _lastAngle = d;
}

}  // namespace Poker::Sulvane
