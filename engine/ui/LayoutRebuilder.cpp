#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

bool HasLayoutWork(const GameObject& go) {
  for (const auto& c : go.components())
    if (dynamic_cast<const LayoutGroup*>(c.get()) || dynamic_cast<const ContentSizeFitter*>(c.get())) return true;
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

// Places top-down; the measurements it reads were taken bottom-up through the context.
void Place(GameObject& go, int axis, LayoutContext& context) {
  if (!go.activeInHierarchy()) return;
  if (RectTransform* rt = go.GetComponent<RectTransform>(); rt && HasLayoutWork(go)) {
    Fit(*rt, axis, context);
    for (LayoutGroup* g : go.GetComponents<LayoutGroup>())
      if (g->enabled()) g->SetLayout(axis, context);
  }
  const auto& children = go.children();
  for (size_t i = 0; i < children.size(); ++i) Place(*children[i], axis, context);
}

void Rebuild(GameObject& root) {
  for (int axis = 0; axis < 2; ++axis) {
    LayoutContext context;
    Place(root, axis, context);
  }
}

void RebuildCanvases(GameObject& go) {
  if (!go.activeInHierarchy()) return;
  if (Canvas* c = go.GetComponent<Canvas>(); c && c->enabled()) {
    Rebuild(go);
    return;
  }
  for (const auto& child : go.children()) RebuildCanvases(*child);
}

}  // namespace

void LayoutRebuilder::RebuildAll() {
  for (GameObject* root : GameObject::LiveRoots()) RebuildCanvases(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(*root.gameObject()); }

}  // namespace Engine
