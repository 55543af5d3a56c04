#pragma once
// The layout pass: layout groups place their children and content size fitters size their rects, widths first,
// then heights (a text's height depends on its width). The UI system runs it for every canvas before the input
// step and before drawing; code that reads a layout it changed in the same frame forces it for one subtree.
namespace Engine {

class GameObject;
class RectTransform;

class LayoutRebuilder {
 public:
  static void RebuildAll();
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace Engine
