#include "engine/ui/UIDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

Canvas* EnabledCanvas(const GameObject& go) {
  for (Canvas* c : go.GetComponents<Canvas>())
    if (c->enabled()) return c;
  return nullptr;
}

struct Entry {
  Canvas* canvas;
  size_t hierarchyOrder;
};

void FindCanvases(GameObject& go, bool insideCanvas, std::vector<Entry>& out) {
  if (!go.activeInHierarchy()) return;
  Canvas* c = EnabledCanvas(go);
  if (c && (!insideCanvas || c->overrideSorting)) out.push_back({c, out.size()});
  for (const auto& child : go.children()) FindCanvases(*child, insideCanvas || c, out);
}

// What the walk carries from a parent to its children.
struct WalkState {
  Vector2 position;
  float rotation = 0;
  Vector2 scale{1, 1};
  Rect rect;
  bool hasRect = false;
  float alpha = 1;
  bool raycastsPass = true;     // no canvas group above lets raycasts through
  bool raycaster = false;
  bool ignoreReversed = true;
  Rect clip;
  bool clipped = false;
};

struct Walker {
  const Canvas* entryCanvas;
  Affine2 worldToScreen;
  int sortingOrder;
  std::vector<DrawItem>& out;

  void ApplyGroups(GameObject& go, WalkState& s) const {
    for (CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      const float a = std::clamp(g->alpha, 0.0f, 1.0f);
      s.alpha = g->ignoreParentGroups ? a : s.alpha * a;
      s.raycastsPass = g->ignoreParentGroups ? g->blocksRaycasts : s.raycastsPass && g->blocksRaycasts;
    }
  }

  void ApplyCanvas(GameObject& go, WalkState& s) const {
    if (!EnabledCanvas(go)) return;
    const auto* raycaster = go.GetComponent<GraphicRaycaster>();
    s.raycaster = raycaster && raycaster->enabled();
    s.ignoreReversed = raycaster ? raycaster->ignoreReversedGraphics : true;
  }

  void Visit(GameObject& go, WalkState s, bool isEntry) {
    if (!go.activeInHierarchy()) return;
    if (!isEntry) {
      if (Canvas* c = EnabledCanvas(go); c && c->overrideSorting) return;   // drawn as its own entry
    }
    const RectTransform* rt = go.GetComponent<RectTransform>();
    if (rt) rt->SyncWith(s.hasRect ? &s.rect : nullptr);
    if (!isEntry) {
      const Transform& t = go.transform;
      const Vector2 local = Vector2::Scale(t.localPosition.xy(), s.scale);
      s.position = s.position + Affine2::Rotation(s.rotation).ApplyVector(local);
      s.rotation += t.localEulerAngles.z;
      s.scale = Vector2::Scale(s.scale, t.localScale.xy());
    }
    ApplyGroups(go, s);
    ApplyCanvas(go, s);
    const Affine2 toScreen = worldToScreen * Affine2::Placement(s.position, s.rotation, s.scale);
    const Rect rect = rt ? rt->rect() : Rect{};
    const Mask* mask = go.GetComponent<Mask>();
    const bool masking = mask && mask->enabled();

    for (Graphic* g : go.GetComponents<Graphic>()) {
      if (!g->enabled()) continue;
      DrawItem item;
      item.graphic = g;
      item.object = &go;
      item.canvas = entryCanvas;
      item.toScreen = toScreen;
      item.localRect = rect;
      item.clip = s.clip;
      item.clipped = s.clipped;
      item.alpha = s.alpha;
      item.visible = !(masking && !mask->showMaskGraphic);
      item.raycastable = s.raycaster && s.raycastsPass;
      item.ignoreReversed = s.ignoreReversed;
      item.sortingOrder = sortingOrder;
      out.push_back(item);
    }

    WalkState child = s;
    child.rect = rect;
    child.hasRect = rt != nullptr;
    if (masking) {
      const Rect bounds = ScreenBounds(toScreen, rect);
      child.clip = s.clipped ? Rect::Intersect(s.clip, bounds) : bounds;
      child.clipped = true;
    }
    // Index loop: a child's callbacks never run here, but keep the walk safe against a changed list anyway.
    const auto& children = go.children();
    for (size_t i = 0; i < children.size(); ++i) Visit(*children[i], child, false);
  }

  static Rect ScreenBounds(const Affine2& m, const Rect& r) {
    const Vector2 p[4] = {m.Apply(r.min()), m.Apply({r.xMin(), r.yMax()}), m.Apply(r.max()), m.Apply({r.xMax(), r.yMin()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vector2& q : p) {
      x0 = std::min(x0, q.x);
      x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y);
      y1 = std::max(y1, q.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
  }
};

// The state an entry canvas starts from: its own world placement and what the objects above it impose.
WalkState EntryState(Canvas& canvas) {
  GameObject& go = *canvas.gameObject();
  WalkState s;
  RectTransform* rt = canvas.rectTransform();
  if (rt) rt->Sync();
  s.position = go.position().xy();
  for (const GameObject* p = &go; p; p = p->parent()) s.rotation += p->transform.localEulerAngles.z;
  s.scale = go.lossyScale().xy();
  if (GameObject* parent = go.parent()) {
    s.alpha = CanvasGroup::AlphaOf(*parent);
    s.raycastsPass = CanvasGroup::AllowsRaycasts(*parent);
    for (GameObject* p = parent; p; p = p->parent()) {
      const Mask* m = p->GetComponent<Mask>();
      const RectTransform* prt = p->GetComponent<RectTransform>();
      if (!m || !m->enabled() || !prt) continue;
      const Rect bounds = prt->ScreenRect();
      s.clip = s.clipped ? Rect::Intersect(s.clip, bounds) : bounds;
      s.clipped = true;
    }
    if (const RectTransform* prt = parent->GetComponent<RectTransform>()) {
      s.rect = prt->rect();
      s.hasRect = true;
    }
  }
  return s;
}

}  // namespace

bool DrawItem::Contains(Vector2 screenPoint) const {
  if (clipped && !clip.Contains(screenPoint)) return false;
  if (!localRect.Contains(toScreen.Inverse().Apply(screenPoint))) return false;
  if (ignoreReversed && toScreen.Determinant() < 0) return false;
  return graphic->IsRaycastLocationValid(screenPoint);
}

std::vector<DrawItem> UIDrawList::Collect() {
  std::vector<Entry> canvases;
  for (GameObject* root : GameObject::LiveRoots()) FindCanvases(*root, false, canvases);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Entry& a, const Entry& b) { return a.canvas->sortingOrder < b.canvas->sortingOrder; });
  std::vector<DrawItem> items;
  for (const Entry& e : canvases) {
    Walker walker{e.canvas, e.canvas->WorldToScreen(), e.canvas->sortingOrder, items};
    walker.Visit(*e.canvas->gameObject(), EntryState(*e.canvas), true);
  }
  return items;
}

}  // namespace Engine
