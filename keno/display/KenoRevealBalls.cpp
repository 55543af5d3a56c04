/*
 * Plays the turning of extra balls as one routine over three lists matched by index. All balls and
 * texts are first set to half a turn, then each value is written and rotated back to zero in
 * sequence; the values decide how many steps run. ShowBallFace and ResetRevealBalls set a ball's
 * look outside that sequence.
 */
#include "keno/display/KenoRevealBalls.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keno {

namespace {
void Turn(Engine::GameObject* object, float duration) {
  if (object != nullptr) Engine::Tweens::Rotate(object, {0, 0, 0}, duration);
}
}  // namespace

// The lists and callbacks are taken by value because the routine outlives the call that starts it.
Engine::Routine RevealBalls(std::vector<Engine::Ref<Engine::GameObject>> balls, std::vector<Engine::Ref<Engine::Text>> texts,
                            std::vector<int> values, float rotateDuration, std::function<void(size_t, int)> onShown,
                            std::function<void()> onDone) {
  for (auto& ball : balls) {
    if (ball) ball->transform.localEulerAngles = {0, 180, 0};
  }
  for (auto& text : texts) {
    if (text) text->gameObject()->transform.localEulerAngles = {0, 180, 0};
  }
  for (size_t i = 0; i < values.size(); ++i) {
    if (i < texts.size() && texts[i]) {
      texts[i]->text = std::to_string(values[i]);
      Turn(texts[i]->gameObject(), rotateDuration);
    }
    if (i < balls.size() && balls[i]) Turn(balls[i].Get(), rotateDuration);
    if (onShown) onShown(i, values[i]);
    co_await Engine::Seconds(rotateDuration + 0.1f);
  }
  // With a rotateDuration of 0.5 and three values, onDone comes after three waits of 0.6 s and
  // this one, 2.4 s in all.
  co_await Engine::Seconds(rotateDuration + 0.1f);
  if (onDone) onDone();
}

void ShowBallFace(Engine::GameObject* ball, const std::string& sprite, Engine::Color color) {
  auto* image = ball != nullptr ? ball->GetComponent<Engine::Image>() : nullptr;
  if (image == nullptr) return;
  if (!sprite.empty()) image->SetSprite(sprite);
  image->color = color;
}

void ResetRevealBalls(const std::vector<Engine::Ref<Engine::GameObject>>& balls, const std::vector<Engine::Ref<Engine::Text>>& texts) {
  for (const auto& ball : balls) {
    if (ball) ball->transform.localEulerAngles = {0, 0, 0};
  }
  for (const auto& text : texts) {
    if (text) text->text = std::string(1, '?');
  }
}

}  // namespace Keno
