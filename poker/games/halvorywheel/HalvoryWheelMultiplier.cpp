/*
 * Drives one symbol image through two separate paths in LateUpdate: the wheel icon with its glow
 * behind it, or a value sprite looked up in the shared catalogue. Other code sets the flags, and
 * the look follows in the same frame's late update. Flash runs beside this and touches only the
 * image's colour, so the two don't fight over the sprite.
 */
#include "poker/games/halvorywheel/HalvoryWheelMultiplier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "poker/games/halvorywheel/HalvoryBonusBox.h"
#include "poker/games/halvorywheel/HalvoryWheelMultiplierSprites.h"

namespace Poker::HalvoryWheel {

using GlowColor = HalvoryWheelMultiplierSprites::GlowColor;

void HalvoryWheelMultiplier::Awake() { _img = gameObject()->GetComponent<Engine::Image>(); }

// LateUpdate adds this frame's delta back, so a reset made before it lands on exactly 0 and shows
// frame 0.
void HalvoryWheelMultiplier::ResetElapsedTime() { elapsedTime = -Engine::Time::deltaTime(); }

Engine::Routine HalvoryWheelMultiplier::Flash() {
  for (int i = 0; i < 3; ++i) {
    // The reference is read again after each wait, since the image may be gone by then.
    if (Engine::Image* image = _img.Get()) image->color = {0.5f, 0.5f, 0.5f, 1};
    co_await Engine::Seconds(0.25f);
    if (Engine::Image* image = _img.Get()) image->color = Engine::Color::white();
    co_await Engine::Seconds(0.25f);
  }
}

void HalvoryWheelMultiplier::LateUpdate() {
  elapsedTime += Engine::Time::deltaTime();
  // Without a bonus box the last tick stays in force.
  if (const HalvoryBonusBox* box = HalvoryBonusBox::Instance()) TickState = box->TickState;
  const GlowColor glow = !Glow ? GlowColor::None : TickState ? GlowColor::Green : GlowColor::Pink;
  Engine::Image* image = _img.Get();
  if (Wheel) {
    if (Engine::Image* back = WheelGlow.Get()) {
      back->SetEnabled(Glow);
      back->sprite = glow == GlowColor::Green ? WheelGlowG : WheelGlowP;
    }
    // At 0.08 s a frame, 0.25 s gives 3.125, so frame 3; a still wheel stays on frame 0.
    const int frame = AnimateWheel && WheelFrameTime > 0 ? static_cast<int>(elapsedTime / WheelFrameTime) : 0;
    // Past the last frame the icon keeps the last one it showed.
    if (frame < 0 || frame >= static_cast<int>(WheelFrames.size()) || image == nullptr) return;
    image->SetEnabled(true);
    image->sprite = WheelFrames[static_cast<size_t>(frame)];
    return;
  }
  if (Engine::Image* back = WheelGlow.Get()) back->SetEnabled(false);
  if (image == nullptr) return;
  const HalvoryWheelMultiplierSprites* sprites = HalvoryWheelMultiplierSprites::Instance();
  const Engine::Sprite sprite = sprites != nullptr ? sprites->GetSprite(Multiplier, glow, ShowX) : Engine::Sprite{};
  image->SetEnabled(static_cast<bool>(sprite));
  if (sprite) image->sprite = sprite;
}

}  // namespace Poker::HalvoryWheel
