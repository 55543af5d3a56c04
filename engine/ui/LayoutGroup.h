#pragma once
// LayoutGroup: places its active children (those with a RectTransform and no ignoreLayout) inside its rect,
// less the padding, aligned by childAlignment. Layout runs in two passes per frame, widths then heights: each
// pass measures bottom-up and places top-down (LayoutRebuilder).
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class RectTransform;

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The group's own sizes along the axis, from its children.
  virtual LayoutSizes CalculateLayout(int axis, LayoutContext& context) = 0;
  // Places the children along the axis.
  virtual void SetLayout(int axis, LayoutContext& context) = 0;

  std::vector<RectTransform*> rectChildren() const;

 protected:
  // The layout pass visits the enabled groups only: an override must call these.
  void OnEnable() override;
  void OnDisable() override;
  RectTransform& rect() const;
  float GetAlignmentOnAxis(int axis) const;
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float Padding(int axis) const { return static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()); }
  // Anchors the child to the left (x) or top (y) edge and puts it at pos from that edge (and sizes it).
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
};

}  // namespace Engine
