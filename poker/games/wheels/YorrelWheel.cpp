#include "poker/games/wheels/YorrelWheel.h"

#include <cmath>

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::Yorrel {

void YorrelWheel::spin(int32_t endSegment) { spin(_duration, endSegment); }

void YorrelWheel::spin(float animDuration, int32_t endSegment) {
  if (preRotate()) doRotate(animDuration, endSegment);
}

void YorrelWheel::doRotate(float animDuration, int32_t endSegment) {
  const int32_t n = numberOfSegments;
  // The remainder truncates toward zero, as the step of a wheel asked for a segment outside it must stay as logged.
  const int32_t step = n >= 1 ? (endSegment + n - _lastSegment) % n : endSegment - _lastSegment;
  Engine::Log::Info("New Segment: ", endSegment, ", last segment: ", _lastSegment, ", actual Segment: ", step);
  _lastSegment = endSegment;
  float angle = calcRotationAngle(step);
  // The shortened spin keeps the fraction of a turn and makes the whole turns two.
  if (RunWheelSlow() && angle < -2) angle = angle - std::ceil(angle) - 2;

  StartTurn(angle, animDuration);
  if (spinSound) playSound();
}

void YorrelWheel::StartTurn(float turns, float animDuration) {
  const std::string easingName = getEasing();
  const std::optional<Engine::Ease> ease = Engine::Easing::FromName(easingName);
  if (!ease) Engine::Log::Warning("YorrelWheel: no easing named ", easingName, "; the spin runs linear");
  Engine::Ref<YorrelWheel> self(this);
  const auto complete = [self] {
    if (YorrelWheel* wheel = self.Get()) wheel->onComplete();
  };
  if (Engine::GameObject* face = wheel.Get()) {
    Engine::Tweens::Rotate(face, {0, 0, turns * 360.0f}, animDuration)
        .SetRelative()
        .SetEase(ease.value_or(Engine::Ease::Linear))
        .OnComplete(complete);
  } else {
    // A wheel without its face still takes its time and ends, so the game that waits on it goes on.
    Engine::Log::Warning("YorrelWheel: no face to turn on ", gameObject()->name());
    Engine::Tweens::DelayedCall(animDuration, complete);
  }
}

void YorrelWheel::onComplete() {
  if (!completeHandler.Empty()) completeHandler.Raise();
}

void YorrelWheel::playSound() {
  if (auto* audio = Common::Core::Audio::AudioManagerBehaviour::Instance()) audio->PlayClip(spinSound);
}

float YorrelWheel::calcRotationAngle(int32_t segment) {
  const int32_t n = numberOfSegments;
  if (n < 1) return 0;
  return -static_cast<float>(n - segment % n) / static_cast<float>(n) - static_cast<float>(numberOfTurns());
}

}  // namespace Poker::Yorrel
