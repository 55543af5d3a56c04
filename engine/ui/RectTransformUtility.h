#pragma once
// Conversions between screen points and rect spaces. The camera argument is accepted for the callers' sake; the
// rect's own canvas already knows how it reaches the screen.
#include "engine/core/Vector.h"

namespace Engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // The screen point in the rect's local space (pivot origin); false when the rect is degenerate.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera = nullptr);
  // A world point on the screen through the camera (the identity without one: overlay canvases).
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace Engine
