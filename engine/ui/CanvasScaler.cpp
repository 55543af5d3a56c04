#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"

namespace Engine {

namespace {
// The last answer and what it was computed from. Every rect sync up to a root canvas asks for the factor (a few
// thousand times a frame on the hundred-hand table), and the logarithms cost more than the rest of the sync.
struct LastFactor {
  int width = -1, height = -1;
  Vector2 reference;
  float match = 0;
  float factor = 1;
};
LastFactor last;
}  // namespace

float CanvasScaler::ComputeScaleFactor() const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const int width = Screen::width(), height = Screen::height();
  if (width == last.width && height == last.height && referenceResolution == last.reference &&
      matchWidthOrHeight == last.match)
    return last.factor;
  const float logWidth = std::log2(static_cast<float>(width) / referenceResolution.x);
  const float logHeight = std::log2(static_cast<float>(height) / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  last = {width, height, referenceResolution, matchWidthOrHeight, std::exp2(logWidth + (logHeight - logWidth) * match)};
  return last.factor;
}

}  // namespace Engine
