#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"

namespace Engine {

float CanvasScaler::ComputeScaleFactor() const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
  const float logHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
  if (screenMatchMode == ScreenMatchMode::Expand) return std::exp2(std::min(logWidth, logHeight));
  if (screenMatchMode == ScreenMatchMode::Shrink) return std::exp2(std::max(logWidth, logHeight));
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace Engine
