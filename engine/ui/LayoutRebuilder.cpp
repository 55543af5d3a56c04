#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/core/ComponentCast.h"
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

void Rebuild(GameObject& root) {
  std::vector<RectTransform*> work;
  CollectWork(root, work);
  if (work.empty()) return;
  for (int axis = 0; axis < 2; ++axis) {
    LayoutContext context;
    for (RectTransform* rt : work) {
      Fit(*rt, axis, context);
      for (LayoutGroup* g : rt->GetComponents<LayoutGroup>())
        if (g->enabled()) g->SetLayout(axis, context);
    }
  }
}

void RebuildCanvases(GameObject& go) {
  if (!go.activeInHierarchy()) return;
  if (Canvas::EnabledOn(go)) {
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
