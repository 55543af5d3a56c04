/*
 * Starts all the tweens of the badge's fall in one call; delays, not callbacks, put them in order.
 */
#include "poker/games/delvoni/DelvoniMultiplierAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Poker::Delvoni {

namespace {
using Engine::Ease;
namespace Tweens = Engine::Tweens;

constexpr float kFall = 1;
void MoveTo(Engine::GameObject* object, Engine::Vector2 to) {
  if (object != nullptr) Tweens::AnchorPos(&Engine::RectTransform::On(*object), to, kFall).SetEase(Ease::Linear);
}
void Tilt(Engine::GameObject* object, float degrees, float delay, float duration) {
  if (object == nullptr) return;
  // The turn is relative to the part's current angle. Delay plus duration equals kFall (0.92 +
  // 0.08 and 0.9 + 0.1), so the tilts end as the badge lands.
  Tweens::Rotate(object, {0, 0, degrees}, duration).SetRelative().SetDelay(delay).SetEase(Ease::Linear);
}
}  // namespace

void DelvoniMultiplierAnimation::Animate() {
  MoveTo(multiplier.Get(), {6, 0});
  Tilt(multiplier.Get(), -15, 0.92f, 0.08f);
  Tilt(winWord.Get(), -15, 0.9f, 0.1f);
  MoveTo(verticalWord.Get(), {6, -46.8f});
  Tilt(verticalWord.Get(), 15, 0.92f, 0.08f);
  MoveTo(gameObject(), dropPosition);
}

}  // namespace Poker::Delvoni
