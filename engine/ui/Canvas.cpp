#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/core/Statics.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasEntries.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {
// Every canvas that has woken (a canvas wakes when its object first becomes active; one that never did lies on
// an inactive object and draws nothing). Destroyed ones read as empty and are dropped at the next look.
std::vector<Ref<Canvas>>& Woken() {
  static std::vector<Ref<Canvas>> woken;
  static const bool registered = Statics::Register([] { woken.clear(); });
  (void)registered;
  return woken;
}
}  // namespace

void Canvas::Awake() {
  RectTransform::On(*gameObject()).drivingCanvas_ = Ref<Canvas>(this);
  UISystem::EnsureInstalled();
  Woken().emplace_back(this);
}

std::vector<Canvas*> CanvasEntries() {
  std::vector<Canvas*> out;
  CanvasEntries(out);
  return out;
}

void CanvasEntries(std::vector<Canvas*>& out) {
  auto& woken = Woken();
  std::erase_if(woken, [](const Ref<Canvas>& r) { return !r; });
  out.clear();
  for (const Ref<Canvas>& r : woken) {
    Canvas* c = r.Get();
    GameObject& go = *c->gameObject();
    // One entry per object: the first enabled canvas on it, as a walk over the objects would find.
    if (!go.activeInHierarchy() || Canvas::EnabledOn(go) != c) continue;
    if (Canvas::NearestTo(go.parent()) && !c->overrideSorting) continue;
    out.push_back(c);
  }
  SortIntoHierarchyOrder(out, [](Canvas* c) { return c->gameObject(); });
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

namespace {
// The scaler on a canvas's object, remembered with the object's count of component changes: a root canvas
// re-drives its rect on every sync that reaches it, hundreds of times a frame on a card table. A few entries,
// picked by registry slot, serve a scene's root canvases.
CanvasScaler* ScalerOf(const GameObject& go) {
  struct Entry {
    ObjectId object;
    uint32_t version = 0;
    CanvasScaler* scaler = nullptr;
  };
  static Entry entries[8];
  Entry& e = entries[go.id().index % 8];
  if (e.object != go.id() || e.version != go.componentsVersion())
    e = {go.id(), go.componentsVersion(), go.GetComponent<CanvasScaler>()};
  return e.scaler;
}
}  // namespace

float Canvas::LaidOutWidth() const {
  const float w = static_cast<float>(Screen::width());
  if (renderMode != RenderMode::WorldSpace || cameraViewSize <= 0 || viewWidth <= 0) return w;
  return std::min(viewWidth, w);
}

float Canvas::LaidOutHeight() const {
  const float h = static_cast<float>(Screen::height());
  if (renderMode != RenderMode::WorldSpace || cameraViewSize <= 0 || viewHeight <= 0) return h;
  return std::min(viewHeight, h);
}

float Canvas::EffectiveScaleFactor() const {
  if (auto* scaler = ScalerOf(*gameObject()); scaler && scaler->enabled())
    return scaler->ComputeScaleFactor(static_cast<int>(std::lround(LaidOutWidth())), static_cast<int>(std::lround(LaidOutHeight())));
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

bool Canvas::DrivesRect() const {
  return (renderMode != RenderMode::WorldSpace || cameraViewSize > 0) && isRootCanvas();
}

void Canvas::DriveRect(RectTransform& rt) const {
  const float s = EffectiveScaleFactor();
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  rt.anchorMin = rt.anchorMax = {0, 0};
  rt.pivot = {0.5f, 0.5f};
  rt.sizeDelta = {LaidOutWidth() / s, LaidOutHeight() / s};
  Transform& t = gameObject()->transform;
  t.localEulerAngles = {};
  Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? DrawingCamera() : nullptr;
  if (renderMode == RenderMode::WorldSpace) {
    // The view of the camera at its start, whatever the camera does now: the screen's height is 2 x view size.
    const float k = 2 * cameraViewSize * s / std::max(1.0f, h);
    t.localPosition = {0, 0, t.localPosition.z};
    t.localScale = {k, k, 1};
  } else if (cam) {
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
