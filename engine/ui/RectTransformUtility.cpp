/*
 * Converts screen points into a rect's local or world space by inverting the rect's LocalToScreen
 * matrix. The world conversion and the hit test both go through the local one, so all three fail
 * alike on a rect that cannot be inverted.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera*, Vector2& localPoint) {
  const Affine2 m = rect.LocalToScreen();
  // A zero scale on either axis makes the determinant 0; localPoint is then left as it was, so
  // callers must check the result before using it.
  if (m.Determinant() == 0) return false;
  localPoint = m.Inverse().Apply(screenPoint);
  return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  const Vector2 world = rect.LocalToWorld().Apply(local);
  // The affine maps cover x and y only, so the depth is taken from the rect's object.
  worldPoint = {world.x, world.y, rect.gameObject()->position().z};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  return camera ? camera->WorldToScreenPoint(worldPoint).xy() : worldPoint.xy();
}

}  // namespace Engine
