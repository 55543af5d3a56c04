/*
 * Picks dark or white ink for a plate colour, whichever contrasts more by relative luminance.
 */
#include "engine/ui/ReadableInk.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
float Linear(float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }
}  // namespace

float RelativeLuminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

float ContrastOf(Color a, Color b) {
  const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // The added 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color ReadableInk(Color plate, float alpha) {
  const Color ink = ContrastOf(kDarkInk, plate) > ContrastOf(Color::white(), plate) ? kDarkInk : Color::white();
  return ink.WithAlpha(alpha);
}

}  // namespace Engine
