/*
 * Chooses each frame's picture from the public fields that other classes write, so a change to
 * them shows at the next LateUpdate. The blink is shared: images copy their tick from one box and
 * therefore change colour together. Frame-sequence mode returns early and never reaches the
 * multiplier pictures.
 */
#include "poker/games/halvoryprennick/HalvoryStacksMultiplier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "poker/games/halvorywheel/HalvoryWheelMultiplierSprites.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusBoxes.h"

namespace Poker::HalvoryPrennick {

namespace {
using Sprites = ::Poker::HalvoryWheel::HalvoryWheelMultiplierSprites;
}  // namespace

void HalvoryStacksMultiplier::Awake() { _img = gameObject()->GetComponent<Engine::Image>(); }

int HalvoryStacksMultiplier::GlowColour() const {
  if (!glow) return 0;
  return tickState ? 1 : 2;
}

// LateUpdate adds the frame's time before using it, so a reset earlier in the same frame starts
// the sequence at exactly 0.
void HalvoryStacksMultiplier::ResetElapsedTime() { elapsedTime = -Engine::Time::deltaTime(); }

void HalvoryStacksMultiplier::LateUpdate() {
  elapsedTime += Engine::Time::deltaTime();
  const bool wasTick = tickState;
  // Without a box the last tick is kept.
  if (HalvoryStacksBonusBox* box = HalvoryStacksBonusBox::Instance()) tickState = box->tickState;
  const int colour = GlowColour();
  // The glow's colour is logged as it changes (every frame would flood the log while the multiplier flashes).
  if (colour != 0 && wasTick != tickState) Engine::Log::Info("HalvoryStacksMultiplier: glow ", colour);
  Engine::Image* image = _img.Get();
  if (wheel) {
    if (Engine::Image* halo = wheelGlow.Get()) {
      halo->SetEnabled(glow);
      halo->sprite = colour == 1 ? wheelGlowG : wheelGlowP;
    }
    // At 0.1 seconds a frame, 0.25 elapsed gives frame 2. Past the end no sprite is assigned, so
    // the last picture stays and the sequence does not loop. A frame time of 0 or less shows frame
    // 0 and avoids the division.
    const int frame = animateWheel && wheelFrameTime > 0 ? static_cast<int>(elapsedTime / wheelFrameTime) : 0;
    if (image != nullptr && frame >= 0 && frame < static_cast<int>(wheelFrames.size())) {
      image->sprite = wheelFrames[static_cast<size_t>(frame)];
      image->SetEnabled(true);
    }
    return;
  }
  // The halo belongs to frame-sequence mode and must not linger after leaving it.
  if (Engine::Image* halo = wheelGlow.Get()) halo->SetEnabled(false);
  if (image == nullptr) return;
  const Sprites* sprites = Sprites::Instance();
  const Engine::Sprite sprite =
      sprites != nullptr ? sprites->GetSprite(multiplier, static_cast<Sprites::GlowColor>(colour), showX) : Engine::Sprite{};
  if (!sprite) {
    image->SetEnabled(false);
    return;
  }
  image->sprite = sprite;
  image->SetEnabled(true);
}

Engine::Routine HalvoryStacksMultiplier::Flash() {
  for (int i = 0; i < 3; ++i) {
    // Fetched again after each wait, since the image may be gone by then. Three rounds of 0.5
    // seconds take 1.5 seconds and end on white.
    if (Engine::Image* image = _img.Get()) image->color = Engine::Color(0.5f, 0.5f, 0.5f, 1);
    co_await Engine::Seconds(0.25f);
    if (Engine::Image* image = _img.Get()) image->color = Engine::Color::white();
    co_await Engine::Seconds(0.25f);
  }
}

}  // namespace Poker::HalvoryPrennick
