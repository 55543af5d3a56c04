/*
 * Lays children out in a row or column, with one implementation serving both directions and both
 * axes. ChildSizes gives each child's scaled sizes; CalculateLayout adds them up along the
 * direction of the group and takes the largest across it. SetLayout repeats that total, compares
 * it with the rect's real size and hands every child a slot, which PlaceScaled turns into an inset
 * and an unscaled size. Measuring and placing must go through the same ChildSizes, or the slots
 * would not add up to the total.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Anchors the child to the left (x) or top (y) edge with `size` as its own size, so that its edge drawn at `scale`
// (about its pivot) stands `pos` from that edge.
void PlaceScaled(RectTransform& child, int axis, float pos, float size, float scale) {
  // The pivot's y is measured from the bottom, so it is turned round for the top edge. Scaling
  // about the pivot pulls the edge inwards, and the inset makes up for it: size 100, scale 0.7,
  // pivot 0.5 and pos 10 give 10 - 100 * 0.3 * 0.5 = -5, and the drawn edge stands at 10.
  const float pivotFromEdge = axis == 0 ? child.pivot.x : 1 - child.pivot.y;
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                      pos - size * (1 - scale) * pivotFromEdge, size);
}
}  // namespace

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::OrderedChildren() const {
  auto children = rectChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  return children;
}

float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform& child, int axis) const {
  // A scale of 1 means the layout ignores the child's real scale on this axis.
  if (!(axis == 0 ? childScaleWidth : childScaleHeight)) return 1;
  const Vector3& scale = child.gameObject()->transform.localScale;
  return axis == 0 ? scale.x : scale.y;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, LayoutContext& context) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutSizes s;
  if (!control) {
    // An uncontrolled child keeps its size, so minimum and preferred are equal and the group can't
    // squeeze it.
    s.min = s.preferred = OnAxis(child.sizeDelta, axis);
  } else {
    s = context.SizesOf(child, axis);
  }
  // Raises the share to at least 1; a child that asks for 2 keeps its 2.
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  const float scale = ScaleOf(child, axis);
  return {s.min * scale, s.preferred * scale, s.flexible * scale};
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis, LayoutContext& context) {
  const float pad = Padding(axis);
  LayoutSizes total{pad, pad, 0};
  // True when the axis runs across the group: the x axis of a column or the y axis of a row.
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
  // The loop added a gap after every child, so the last one comes off: three children of 40 with
  // spacing 10 and padding 20 need 20 + 150 - 10 = 160. An empty group has no gap to remove.
  if (!alongOtherAxis && !children.empty()) {
    total.min -= spacing;
    total.preferred -= spacing;
  }
  // SetLayout divides by preferred minus min, which must not be negative.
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
      // A child without a flexible share stops at its preferred size, while a flexible one can
      // fill the inner space: with 80 inside, a preferred size of 50 gives 50 or 80.
      const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
      const float start = GetStartOffset(axis, required);
      const float scale = ScaleOf(*child, axis);
      if (control) {
        // Slots are in scaled units, so the child's own size is the slot divided by the scale: 70
        // at scale 0.7 becomes 100. A scale of zero or less gives size 0 instead of a division by
        // zero.
        PlaceScaled(*child, axis, start, scale > 0 ? required / scale : 0, scale);
      } else {
        // The child keeps its size and the slack in its slot is split by the alignment: a slot of
        // 80, a child of 50 and an alignment of 0.5 shift it by 15.
        const float own = OnAxis(child->sizeDelta, axis);
        PlaceScaled(*child, axis, start + (required - own * scale) * alignment, own, scale);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexibleMultiplier = 0;
  // Spare room goes to the flexible children, or moves the whole block by the alignment when there
  // are none. A surplus of 100 over a flexible total of 2 gives 50 per unit.
  const float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible == 0) pos = GetStartOffset(axis, total.preferred - Padding(axis));
    else flexibleMultiplier = surplus / total.flexible;
  }
  // Says how far children grow from minimum to preferred: size 150 between 100 and 200 gives 0.5,
  // so a child of 30 to 70 gets 50. Below the total minimum it stays 0, and the children overflow
  // rather than shrink further.
  float minMaxLerp = 0;
  if (total.min != total.preferred) minMaxLerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
  for (RectTransform* child : children) {
    const LayoutSizes s = ChildSizes(*child, axis, context);
    const float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
    const float scale = ScaleOf(*child, axis);
    if (control) {
      PlaceScaled(*child, axis, pos, scale > 0 ? childSize / scale : 0, scale);
    } else {
      const float own = OnAxis(child->sizeDelta, axis);
      PlaceScaled(*child, axis, pos + (childSize - own * scale) * alignment, own, scale);
    }
    // Advances by the slot, not by the child's own size, so uncontrolled children keep their
    // shares of the space too.
    pos += childSize + spacing;
  }
}

}  // namespace Engine
