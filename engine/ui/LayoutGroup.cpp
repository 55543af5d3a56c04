/*
 * Gives layout groups their shared tools: the list of children to place, the alignment arithmetic
 * and the placing itself. Enabling a group enters it in the rebuilder's list and disabling takes
 * it out.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutGroup::OnEnable() { LayoutRebuilder::TrackLayoutWork(*this); }
void LayoutGroup::OnDisable() { LayoutRebuilder::UntrackLayoutWork(*this); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  for (const auto& child : gameObject()->children()) {
    RectTransform* rt = child->GetComponent<RectTransform>();
    if (rt && LayoutUtility::TakesPartInLayout(*rt)) out.push_back(rt);
  }
  return out;
}

RectTransform& LayoutGroup::rect() const { return RectTransform::On(*gameObject()); }

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment);
  // Reads the value as a cell of a grid three wide: 5 is column 2, row 1, which gives 1.0 across
  // and 0.5 down.
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + Padding(axis);
  const float available = OnAxis(rect().rect().size(), axis);
  // With 200 available, 100 required, padding of 10 on both sides and alignment 0.5, the surplus
  // is 80 and the start 10 + 40 = 50. It goes negative when the children overflow.
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, OnAxis(child.sizeDelta, axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace Engine
