#pragma once
// CanvasScaler: picks the scale factor of a root canvas from the screen size, so a layout made for a reference
// resolution fills any window. ScaleWithScreenSize blends the width and height ratios in log space by
// matchWidthOrHeight (0 = match width, 1 = match height), as designers know it; Expand scales by the smaller ratio,
// so the whole reference layout always fits (the extra room goes to the anchors), and Shrink by the larger one.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace Engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1280, 720};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1;          // ConstantPixelSize

  // The factor for the screen, or for a screen of the given size in pixels.
  float ComputeScaleFactor() const;
  float ComputeScaleFactor(int width, int height) const;
};

}  // namespace Engine
