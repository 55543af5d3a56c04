#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/core/Statics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

bool HasLayoutWork(const GameObject& go) {
  for (const auto& c : go.components())
    if (ComponentAs<LayoutGroup>(c.get()) || ComponentAs<ContentSizeFitter>(c.get())) return true;
  return false;
}

void Fit(RectTransform& rt, int axis, LayoutContext& context) {
  const auto* fitter = rt.GetComponent<ContentSizeFitter>();
  if (!fitter || !fitter->enabled()) return;
  const ContentSizeFitter::FitMode mode = axis == 0 ? fitter->horizontalFit : fitter->verticalFit;
  if (mode == ContentSizeFitter::FitMode::Unconstrained) return;
  const LayoutSizes s = context.SizesOf(rt, axis);
  rt.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                               mode == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred);
}

// The objects with layout work below root (itself included), parents before children: the order both passes
// place in, top-down. The measurements they read are taken bottom-up through the context.
void CollectWork(GameObject& go, std::vector<RectTransform*>& out) {
  if (!go.activeInHierarchy()) return;
  if (HasLayoutWork(go))
    if (RectTransform* rt = go.GetComponent<RectTransform>()) out.push_back(rt);
  const auto& children = go.children();
  for (size_t i = 0; i < children.size(); ++i) CollectWork(*children[i], out);
}

// Lays out one canvas's work, given parents before children.
void RunWork(const std::vector<RectTransform*>& work) {
  for (int axis = 0; axis < 2; ++axis) {
    LayoutContext context;
    for (RectTransform* rt : work) {
      Fit(*rt, axis, context);
      for (LayoutGroup* g : rt->GetComponents<LayoutGroup>())
        if (g->enabled()) g->SetLayout(axis, context);
    }
  }
}

void Rebuild(GameObject& root) {
  std::vector<RectTransform*> work;
  CollectWork(root, work);
  if (!work.empty()) RunWork(work);
}

// The enabled layout components, in the order they were enabled.
std::vector<Ref<Component>>& Tracked() {
  static std::vector<Ref<Component>> tracked;
  static const bool registered = Statics::Register([] { tracked.clear(); });
  (void)registered;
  return tracked;
}

// The highest object at or above go with an enabled canvas: the canvas whose subtree a walk from the roots would
// lay out with go in it (nullptr: go lies in no canvas and takes no part).
GameObject* TopCanvasObject(GameObject& go) {
  GameObject* top = nullptr;
  for (GameObject* p = &go; p; p = p->parent())
    if (Canvas::EnabledOn(*p)) top = p;
  return top;
}

}  // namespace

void LayoutRebuilder::TrackLayoutWork(Component& component) { Tracked().emplace_back(&component); }

void LayoutRebuilder::UntrackLayoutWork(const Component& component) {
  std::erase_if(Tracked(), [&component](const Ref<Component>& r) { return !r || r.Get() == &component; });
}

void LayoutRebuilder::RebuildAll() {
  struct Item {
    GameObject* object;
    RectTransform* rect;
    GameObject* canvas;
  };
  std::vector<Item> items;
  for (const Ref<Component>& tracked : Tracked()) {
    Component* c = tracked.Get();
    if (!c) continue;
    GameObject* go = c->gameObject();
    if (!go->activeInHierarchy()) continue;
    if (std::any_of(items.begin(), items.end(), [go](const Item& i) { return i.object == go; })) continue;
    RectTransform* rt = go->GetComponent<RectTransform>();
    if (!rt) continue;
    GameObject* canvas = TopCanvasObject(*go);
    if (!canvas) continue;
    items.push_back({go, rt, canvas});
  }
  if (items.empty()) return;
  SortIntoHierarchyOrder(items, [](const Item& i) { return i.object; });
  // In hierarchy order a canvas's objects lie together; each canvas gets contexts of its own, as it did when
  // the pass walked each canvas's subtree.
  std::vector<RectTransform*> work;
  for (size_t i = 0; i < items.size();) {
    work.clear();
    size_t end = i;
    for (; end < items.size() && items[end].canvas == items[i].canvas; ++end) work.push_back(items[end].rect);
    RunWork(work);
    i = end;
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(*root.gameObject()); }

}  // namespace Engine
