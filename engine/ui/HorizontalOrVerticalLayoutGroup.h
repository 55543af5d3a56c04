#pragma once
// The base of HorizontalLayoutGroup and VerticalLayoutGroup: a row or column of children with spacing between them.
// - childControlWidth/Height: the group sets the children's sizes (from their min/preferred/flexible sizes);
//   otherwise children keep their own sizes and are only placed.
// - childForceExpandWidth/Height: children share the space left over (counted as flexible).
// - childScaleWidth/Height: a child takes the room of its scaled size on that axis (a row drawn at 0.7 stands at
//   0.7 of its height from the next), placed by its scaled edges; otherwise scale is left out of the layout.
// Our defaults control nothing and expand nothing: a code-built list of fixed-size rows just stacks.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool childScaleWidth = false;
  bool childScaleHeight = false;
  bool reverseArrangement = false;

  LayoutSizes CalculateLayout(int axis, LayoutContext& context) override;
  void SetLayout(int axis, LayoutContext& context) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  // The child's sizes along the axis, scaled by ScaleOf.
  LayoutSizes ChildSizes(RectTransform& child, int axis, LayoutContext& context) const;
  float ScaleOf(const RectTransform& child, int axis) const;
  std::vector<RectTransform*> OrderedChildren() const;
  bool vertical_;
};

}  // namespace Engine
