#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"

namespace Engine {

namespace {
// The last answers and what they were computed from. Every rect sync up to a root canvas asks for the factor (a
// few thousand times a frame on the hundred-hand table), and the logarithms cost more than the rest of the sync.
// Two are kept: a game laid out for part of the screen asks for another size than the frame over it.
struct LastFactor {
  int width = -1, height = -1;
  Vector2 reference;
  CanvasScaler::ScreenMatchMode mode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  float match = 0;
  float factor = 1;
};
LastFactor last[2];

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

float CanvasScaler::ComputeScaleFactor() const { return ComputeScaleFactor(Screen::width(), Screen::height()); }

float CanvasScaler::ComputeScaleFactor(int width, int height) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  for (const LastFactor& l : last)
    if (width == l.width && height == l.height && referenceResolution == l.reference && screenMatchMode == l.mode &&
        matchWidthOrHeight == l.match)
      return l.factor;
  last[1] = last[0];
  last[0] = {width, height, referenceResolution, screenMatchMode, matchWidthOrHeight,
             Computed(width, height, referenceResolution, screenMatchMode, matchWidthOrHeight)};
  return last[0].factor;
}

}  // namespace Engine
