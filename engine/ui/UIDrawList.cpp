#include "engine/ui/UIDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasEntries.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/core/ComponentCast.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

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

// An unrotated object moves by its scaled local position as it is: no sine and cosine for the common case (the
// same numbers as the rotation by 0 gives).
Vector2 Rotated(float degrees, Vector2 v) { return degrees == 0 ? v : Affine2::Rotation(degrees).ApplyVector(v); }
Affine2 Placed(Vector2 position, float degrees, Vector2 scale) {
  if (degrees != 0) return Affine2::Placement(position, degrees, scale);
  return {scale.x, 0, 0, scale.y, position.x, position.y};
}

struct Walker {
  const Canvas* entryCanvas;
  Affine2 worldToScreen;
  int sortingOrder;
  std::vector<DrawItem>& out;
  // A raycast keeps only the items hit at this point (with their index in the whole list), not the whole list.
  const Vector2* hitPoint = nullptr;
  std::vector<int>* hitIndices = nullptr;
  int* itemCount = nullptr;

  // What one object holds that the walk cares about, found in one pass over its components.
  struct Parts {
    const RectTransform* rect = nullptr;
    const Mask* mask = nullptr;
    const Canvas* canvas = nullptr;
    const GraphicRaycaster* raycaster = nullptr;
    Graphic* graphics[4] = {};
    int graphicCount = 0;
  };

  static Parts PartsOf(GameObject& go, WalkState& s) {
    Parts p;
    for (const auto& c : go.components()) {
      Component* comp = c.get();
      if (auto* g = ComponentAs<Graphic>(comp)) {
        if (g->enabled() && p.graphicCount < 4) p.graphics[p.graphicCount++] = g;
      } else if (auto* rt = ComponentAs<RectTransform>(comp)) {
        if (!p.rect) p.rect = rt;
      } else if (auto* group = ComponentAs<CanvasGroup>(comp)) {
        if (!group->enabled()) continue;
        const float a = std::clamp(group->alpha, 0.0f, 1.0f);
        s.alpha = group->ignoreParentGroups ? a : s.alpha * a;
        s.raycastsPass = group->ignoreParentGroups ? group->blocksRaycasts : s.raycastsPass && group->blocksRaycasts;
      } else if (auto* m = ComponentAs<Mask>(comp)) {
        if (!p.mask && m->enabled()) p.mask = m;
      } else if (auto* cv = ComponentAs<Canvas>(comp)) {
        if (!p.canvas && cv->enabled()) p.canvas = cv;
      } else if (auto* gr = ComponentAs<GraphicRaycaster>(comp)) {
        if (!p.raycaster) p.raycaster = gr;
      }
    }
    if (p.canvas) {
      s.raycaster = p.raycaster && p.raycaster->enabled();
      s.ignoreReversed = p.raycaster ? p.raycaster->ignoreReversedGraphics : true;
    }
    return p;
  }

  void Visit(GameObject& go, WalkState s, bool isEntry) {
    if (!go.activeInHierarchy()) return;
    const Transform& t = go.transform;
    const WalkState parent = s;
    const Parts parts = PartsOf(go, s);
    if (!isEntry && parts.canvas && parts.canvas->overrideSorting) return;   // drawn as its own entry
    if (parts.rect) parts.rect->SyncWith(parent.hasRect ? &parent.rect : nullptr);
    if (!isEntry) {
      const Vector2 local = Vector2::Scale(t.localPosition.xy(), s.scale);
      s.position = s.position + Rotated(s.rotation, local);
      s.rotation += t.localEulerAngles.z;
      s.scale = Vector2::Scale(s.scale, t.localScale.xy());
    }
    const Affine2 toScreen = worldToScreen * Placed(s.position, s.rotation, s.scale);
    const Rect rect = parts.rect ? parts.rect->RectInParent(parent.hasRect ? &parent.rect : nullptr) : Rect{};
    const bool masking = parts.mask != nullptr;

    for (int i = 0; i < parts.graphicCount; ++i) {
      DrawItem item;
      item.graphic = parts.graphics[i];
      item.object = &go;
      item.canvas = entryCanvas;
      item.toScreen = toScreen;
      item.localRect = rect;
      item.clip = s.clip;
      item.clipped = s.clipped;
      item.alpha = s.alpha;
      item.visible = !(masking && !parts.mask->showMaskGraphic);
      item.raycastable = s.raycaster && s.raycastsPass;
      item.ignoreReversed = s.ignoreReversed;
      item.sortingOrder = sortingOrder;
      if (hitPoint) {
        const int index = (*itemCount)++;
        if (!item.raycastable || !item.graphic->raycastTarget || !item.Contains(*hitPoint)) continue;
        hitIndices->push_back(index);
      }
      out.push_back(item);
    }

    WalkState child = s;
    child.rect = rect;
    child.hasRect = parts.rect != nullptr;
    if (masking) {
      const Rect bounds = toScreen.MapBounds(rect);
      child.clip = s.clipped ? Rect::Intersect(s.clip, bounds) : bounds;
      child.clipped = true;
    }
    const auto& children = go.children();
    for (size_t i = 0; i < children.size(); ++i) Visit(*children[i], child, false);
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

namespace {
std::vector<Canvas*> EntriesInDrawOrder() {
  // Found from the canvases' own short list, not by walking every object.
  std::vector<Canvas*> canvases = CanvasEntries();
  // Stable: canvases of one sorting order draw in hierarchy order.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}
}  // namespace

std::vector<DrawItem> UIDrawList::Collect() {
  std::vector<DrawItem> items;
  Collect(items);
  return items;
}

void UIDrawList::Collect(std::vector<DrawItem>& items) {
  items.clear();
  for (Canvas* canvas : EntriesInDrawOrder()) {
    Walker walker{canvas, canvas->WorldToScreen(), canvas->sortingOrder, items};
    walker.Visit(*canvas->gameObject(), EntryState(*canvas), true);
  }
}

std::vector<DrawHit> UIDrawList::CollectHits(Vector2 screenPoint) {
  std::vector<DrawItem> items;
  std::vector<int> indices;
  int count = 0;
  for (Canvas* canvas : EntriesInDrawOrder()) {
    Walker walker{canvas, canvas->WorldToScreen(), canvas->sortingOrder, items, &screenPoint, &indices, &count};
    walker.Visit(*canvas->gameObject(), EntryState(*canvas), true);
  }
  std::vector<DrawHit> hits;
  hits.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) hits.push_back({items[i], indices[i]});
  return hits;
}

}  // namespace Engine
