#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Engine {

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::OrderedChildren() const {
  auto children = rectChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  return children;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, LayoutContext& context) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutSizes s;
  if (!control) {
    s.min = s.preferred = OnAxis(child.sizeDelta, axis);
  } else {
    s = context.SizesOf(child, axis);
  }
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis, LayoutContext& context) {
  const float pad = Padding(axis);
  LayoutSizes total{pad, pad, 0};
  const bool alongOtherAxis = vertical_ ^ (axis == 1);
  const auto children = OrderedChildren();
  for (RectTransform* child : children) {
    const LayoutSizes s = ChildSizes(*child, axis, context);
    if (alongOtherAxis) {
      total.min = std::max(s.min + pad, total.min);
      total.preferred = std::max(s.preferred + pad, total.preferred);
      total.flexible = std::max(s.flexible, total.flexible);
    } else {
      total.min += s.min + spacing;
      total.preferred += s.preferred + spacing;
      total.flexible += s.flexible;
    }
  }
  if (!alongOtherAxis && !children.empty()) {
    total.min -= spacing;
    total.preferred -= spacing;
  }
  total.preferred = std::max(total.min, total.preferred);
  return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis, LayoutContext& context) {
  const LayoutSizes total = CalculateLayout(axis, context);
  const float size = OnAxis(rect().rect().size(), axis);
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = vertical_ ^ (axis == 1);
  const auto children = OrderedChildren();

  if (alongOtherAxis) {
    const float inner = size - Padding(axis);
    for (RectTransform* child : children) {
      const LayoutSizes s = ChildSizes(*child, axis, context);
      const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
      const float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        const float own = OnAxis(child->sizeDelta, axis);
        SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexibleMultiplier = 0;
  const float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible == 0) pos = GetStartOffset(axis, total.preferred - Padding(axis));
    else flexibleMultiplier = surplus / total.flexible;
  }
  float minMaxLerp = 0;
  if (total.min != total.preferred) minMaxLerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
  for (RectTransform* child : children) {
    const LayoutSizes s = ChildSizes(*child, axis, context);
    const float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      const float own = OnAxis(child->sizeDelta, axis);
      SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
    }
    pos += childSize + spacing;
  }
}

}  // namespace Engine
