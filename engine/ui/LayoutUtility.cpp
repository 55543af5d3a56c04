/*
 * Measures what an object asks for along one axis. SizesOf answers from its memo or calls Measure,
 * which asks the object's layout groups, and these are handed the same context for measuring their
 * children.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

LayoutSizes Measure(const RectTransform& rt, int axis, LayoutContext& context) {
  LayoutSizes s;
  GameObject& go = *rt.gameObject();
  for (LayoutGroup* g : go.GetComponents<LayoutGroup>()) {
    if (!g->enabled()) continue;
    const LayoutSizes gs = g->CalculateLayout(axis, context);
    // Several sources on one object do not add up; the largest wins.
    s.min = std::max(s.min, gs.min);
    s.preferred = std::max(s.preferred, gs.preferred);
    s.flexible = std::max(s.flexible, gs.flexible);
  }
  for (Text* t : go.GetComponents<Text>()) {
    if (!t->enabled()) continue;
    s.preferred = std::max(s.preferred, axis == 0 ? t->preferredWidth() : t->preferredHeight());
  }
  for (Image* img : go.GetComponents<Image>()) {
    if (!img->enabled() || !img->activeSprite()) continue;
    s.preferred = std::max(s.preferred, OnAxis(img->activeSprite().size, axis));
  }
  if (const LayoutElement* e = go.GetComponent<LayoutElement>(); e && e->enabled()) {
    const float mn = axis == 0 ? e->minWidth : e->minHeight;
    const float pr = axis == 0 ? e->preferredWidth : e->preferredHeight;
    const float fl = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    // A set value replaces the measured one even when smaller: text that prefers 120 under a
    // preferredWidth of 80 gives 80. Zero counts as set.
    if (mn >= 0) s.min = mn;
    if (pr >= 0) s.preferred = pr;
    if (fl >= 0) s.flexible = fl;
  }
  // Comes after the overrides, so a minimum of 100 lifts a preferred size of 80 to 100.
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

}  // namespace

LayoutSizes LayoutContext::SizesOf(const RectTransform& rect, int axis) {
  if (auto it = memo_.find(&rect); it != memo_.end()) return it->second;
  const LayoutSizes s = Measure(rect, axis, *this);
  // Looked up afresh, since Measure may have added entries for children to memo_ meanwhile.
  memo_[&rect] = s;
  return s;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  // A new context for each call, so nothing is remembered between calls and a changed layout is
  // measured anew.
  LayoutContext context;
  return context.SizesOf(rect, axis).min;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  LayoutContext context;
  return context.SizesOf(rect, axis).preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  LayoutContext context;
  return context.SizesOf(rect, axis).flexible;
}

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
  const GameObject& go = *rect.gameObject();
  // Looks at the object's own switch only; an inactive parent does not exclude it here.
  if (!go.activeSelf()) return false;
  const LayoutElement* e = go.GetComponent<LayoutElement>();
  return !(e && e->enabled() && e->ignoreLayout);
}

}  // namespace Engine
