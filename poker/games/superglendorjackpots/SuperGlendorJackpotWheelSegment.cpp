/*
 * Fills in a wheel segment's value and picture.
 */
#include "poker/games/superglendorjackpots/SuperGlendorJackpotWheelSegment.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace Poker::SuperGlendorJackpots {

void SuperGlendorJackpotWheelSegment::Start() {
  // A jackpot's picture is shown at its full, unscaled size.
  if (isJackpot && valueImage) valueImage->transform.localScale = {1, 1, 1};
}

void SuperGlendorJackpotWheelSegment::SetImage(const Engine::Sprite& sprite) {
  Engine::Image* image = valueImage ? valueImage->GetComponent<Engine::Image>() : nullptr;
  if (image == nullptr) {
    Engine::Log::Error("No image set");
    return;
  }
  image->sprite = sprite;
}

// A jackpot ignores the sprite and keeps the picture it already has; other segments take the new
// one, and a missing image is only logged.
void SuperGlendorJackpotWheelSegment::SetValue(int value, const Engine::Sprite& sprite, bool jackpot) {
  winValue = value;
  if (!jackpot) SetImage(sprite);
  isJackpot = jackpot;
}

}  // namespace Poker::SuperGlendorJackpots
