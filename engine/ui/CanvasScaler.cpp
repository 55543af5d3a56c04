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
  CanvasScaler::ScreenMatchMode mode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  float match = 0;
  float factor = 1;
};
LastFactor last;

float Computed(int width, int height, Vector2 reference, CanvasScaler::ScreenMatchMode mode, float matchWidthOrHeight) {
  using Mode = CanvasScaler::ScreenMatchMode;
  const float logWidth = std::log2(static_cast<float>(width) / reference.x);
  const float logHeight = std::log2(static_cast<float>(height) / reference.y);
  if (mode == Mode::Expand) return std::exp2(std::min(logWidth, logHeight));
  if (mode == Mode::Shrink) return std::exp2(std::max(logWidth, logHeight));
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}
}  // namespace

float CanvasScaler::ComputeScaleFactor() const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const int width = Screen::width(), height = Screen::height();
  if (width == last.width && height == last.height && referenceResolution == last.reference &&
      screenMatchMode == last.mode && matchWidthOrHeight == last.match)
    return last.factor;
  last = {width, height, referenceResolution, screenMatchMode, matchWidthOrHeight,
          Computed(width, height, referenceResolution, screenMatchMode, matchWidthOrHeight)};
  return last.factor;
}

}  // namespace Engine
