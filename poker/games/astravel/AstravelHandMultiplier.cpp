/*
 * Shows a token's value, switches it between its lit and dark sprites, and animates its trip to
 * another hand. The value and the sprite state are independent, so a dark token keeps its number.
 */
#include "poker/games/astravel/AstravelHandMultiplier.h"

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Poker::Astravel {

namespace {
using Engine::Show;
}  // namespace

void AstravelHandMultiplier::ShowValue(int value) {
  multiplier = value;
  for (const Engine::Ref<Engine::Text>& label : valueLabels) {
    if (Engine::Text* text = label.Get()) text->text = "x" + std::to_string(value);
  }
}

void AstravelHandMultiplier::Enable() {
  Show(multiplierSprite, true);
  Show(disabledMultiplierSprite, false);
}

void AstravelHandMultiplier::Disable() {
  Show(multiplierSprite, false);
  Show(disabledMultiplierSprite, true);
}

// The pulse grows in the first half of the move and shrinks in the second. The resting scale is
// read at the call, so the token must not be mid-pulse, or it would settle at the enlarged size.
void AstravelHandMultiplier::Move(Engine::Vector2 target, int targetHand, std::function<void(int)> glow,
                                  std::function<void()> done) {
  Engine::GameObject* object = gameObject();
  const Engine::Vector3 scale = object->transform.localScale;
  const Engine::Vector3 pulse{scale.x * kPulseScale, scale.y * kPulseScale, scale.z};
  auto sequence = Engine::Tweens::NewSequence();
  sequence.Append(Engine::Tweens::AnchorPos(&Engine::RectTransform::On(*object), target, kMoveSeconds)
                      .SetEase(Engine::Ease::InOutQuad));
  sequence.Insert(0, Engine::Tweens::Scale(object, pulse, kMoveSeconds / 2));
  sequence.Insert(kMoveSeconds / 2, Engine::Tweens::Scale(object, scale, kMoveSeconds / 2));
  // Appended last, so both callbacks wait for the arrival, glow before done; either may be empty.
  sequence.AppendCallback([glow = std::move(glow), done = std::move(done), targetHand] {
    if (glow) glow(targetHand);
    if (done) done();
  });
}

}  // namespace Poker::Astravel
