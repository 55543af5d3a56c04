/*
 * Enabled cameras sit in a shared list, from which the main camera and the depth-ordered list are
 * picked on request. Point conversions all go through WorldToScreen, which is rebuilt on each call
 * from the current screen size, viewport rect and object position, so a resize or a move shows at
 * once.
 */
#include "engine/ui/Camera.h"

#include <algorithm>

#include "engine/core/EnabledComponents.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

namespace Engine {

void Camera::OnEnable() { EnabledComponents<Camera>::Add(this); }

void Camera::OnDisable() { EnabledComponents<Camera>::Remove(this); }

Camera* Camera::main() {
  for (Camera* c : EnabledComponents<Camera>::Live())
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  auto cams = EnabledComponents<Camera>::Live();
  // Ascending depth, so the highest comes last; the stable sort keeps list order between equal
  // depths.
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cams;
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }
float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Affine2 Camera::WorldToScreen() const {
  const Rect px = pixelRect();
  // The floor keeps the division below finite when the size is zero or negative. For example, size
  // 180 in a 720-pixel-high viewport gives k = 720 / 360 = 2 pixels per world unit.
  const float size = std::max(orthographicSize, 1e-4f);
  const float k = px.height / (2 * size);
  const Vector2 eye = gameObject()->position().xy();
  // screen = (world - eye) * k + viewport centre
  return Affine2::Translation(px.center()) * Affine2::Scaling({k, k}) * Affine2::Translation(-eye);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector2 p = WorldToScreen().Apply(world.xy());
  return {p.x, p.y, world.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  // A viewport of zero height makes k 0, and the inverse then sends every point to (0, 0).
  const Vector2 p = WorldToScreen().Inverse().Apply(screen.xy());
  return {p.x, p.y, screen.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Rect px = pixelRect();
  const Vector3 s = WorldToScreenPoint(world);
  return {px.width > 0 ? (s.x - px.x) / px.width : 0, px.height > 0 ? (s.y - px.y) / px.height : 0, world.z};
}

}  // namespace Engine
