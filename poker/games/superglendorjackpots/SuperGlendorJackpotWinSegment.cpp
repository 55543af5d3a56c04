/*
 * Recolours the slice beside a hand to match a wheel segment.
 */
#include "poker/games/superglendorjackpots/SuperGlendorJackpotWinSegment.h"

namespace Poker::SuperGlendorJackpots {

void SuperGlendorJackpotWinSegment::SetColor(WheelColor color) {
  const Engine::Sprite* slice = nullptr;
  switch (color) {
    case WheelColor::Blue: slice = &blueSlice; break;
    case WheelColor::Red: slice = &redSlice; break;
    case WheelColor::LBlue: slice = &lBlueSlice; break;
    case WheelColor::Orange: slice = &orangeSlice; break;
    case WheelColor::Green: slice = &greenSlice; break;
    case WheelColor::Yellow: slice = &yellowSlice; break;
    case WheelColor::Gold: slice = &goldSlice; break;
  }
  // A number cast to WheelColor can match no case. Leaving here also keeps the index below within
  // the seven tints.
  if (slice == nullptr) return;
  if (Engine::Image* image = thisImage.Get()) {
    image->sprite = *slice;
    const Engine::Color tint = sliceTints[static_cast<size_t>(color)];
    // Only red, green and blue come from the tint, so a fade in progress keeps its opacity.
    image->color = Engine::Color(tint.r, tint.g, tint.b, image->color.a);
  }
}

}  // namespace Poker::SuperGlendorJackpots
