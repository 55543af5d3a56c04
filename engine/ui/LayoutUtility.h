#pragma once
// The sizes a layout reads from an object along one axis (0 horizontal, 1 vertical): the largest that its layout
// group, text and image ask for, overridden by a LayoutElement where it sets a value. A LayoutContext remembers
// the answers within one pass along one axis (it keys by rect alone), so that nested groups are measured once.
#include <unordered_map>

namespace Engine {

class RectTransform;

struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

class LayoutContext {
 public:
  LayoutSizes SizesOf(const RectTransform& rect, int axis);

 private:
  std::unordered_map<const RectTransform*, LayoutSizes> memo_;
};

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
  static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
  // Whether a layout group places this object (active, and not ignoring layout).
  static bool TakesPartInLayout(const RectTransform& rect);
};

}  // namespace Engine
