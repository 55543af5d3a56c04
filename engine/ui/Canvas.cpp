#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/core/ComponentCast.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UISystem.h"

namespace Engine {

void Canvas::Awake() {
  RectTransform::On(*gameObject()).drivingCanvas_ = Ref<Canvas>(this);
  UISystem::EnsureInstalled();
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Canvas::EnabledOn(const GameObject& object) {
  for (const auto& c : object.components())
    if (Canvas* canvas = ComponentAs<Canvas>(c.get()); canvas && canvas->enabled()) return canvas;
  return nullptr;
}

Canvas* Canvas::NearestTo(const GameObject* object) {
  for (; object; object = object->parent())
    if (Canvas* canvas = EnabledOn(*object)) return canvas;
  return nullptr;
}

bool Canvas::isRootCanvas() const { return !NearestTo(gameObject()->parent()); }

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  while (Canvas* above = NearestTo(root->gameObject()->parent())) root = above;
  return root;
}

float Canvas::EffectiveScaleFactor() const {
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) return scaler->ComputeScaleFactor();
  return scaleFactor > 0 ? scaleFactor : 1;
}

Camera* Canvas::DrawingCamera() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* cam = root->worldCamera.Get(); cam && cam->enabled()) return cam;
  return root->renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

Affine2 Canvas::WorldToScreen() const {
  if (Camera* cam = DrawingCamera()) return cam->WorldToScreen();
  return Affine2::Identity();
}

bool Canvas::DrivesRect() const { return renderMode != RenderMode::WorldSpace && isRootCanvas(); }

void Canvas::DriveRect(RectTransform& rt) const {
  const float s = EffectiveScaleFactor();
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  rt.anchorMin = rt.anchorMax = {0, 0};
  rt.pivot = {0.5f, 0.5f};
  rt.sizeDelta = {w / s, h / s};
  Transform& t = gameObject()->transform;
  t.localEulerAngles = {};
  Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? DrawingCamera() : nullptr;
  if (cam) {
    // Fill the camera's view: canvas units stay screen pixels / scale factor, seen through the camera.
    const float k = 2 * cam->orthographicSize * s / std::max(1.0f, cam->pixelRect().height);
    const Vector3 eye = cam->gameObject()->position();
    t.localPosition = {eye.x, eye.y, t.localPosition.z};
    t.localScale = {k, k, 1};
  } else {
    t.localPosition = {w / 2, h / 2, t.localPosition.z};
    t.localScale = {s, s, 1};
  }
}

}  // namespace Engine
