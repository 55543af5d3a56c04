#pragma once
// The layout pass: layout groups place their children and content size fitters size their rects, widths first,
// then heights (a text's height depends on its width). The UI system runs it for every canvas before the input
// step and before drawing; code that reads a layout it changed in the same frame forces it for one subtree.
//
// The pass visits only the objects whose layout components are enabled (each adds itself in OnEnable and leaves
// in OnDisable; a disabled one would do nothing in the pass) sorted into hierarchy order, instead of walking
// every object of every canvas twice a frame. Each top canvas is laid out on its own, parents before children.
namespace Engine {

class Component;
class GameObject;
class RectTransform;

class LayoutRebuilder {
 public:
  static void RebuildAll();
  static void ForceRebuildLayoutImmediate(RectTransform& root);

 private:
  friend class LayoutGroup;
  friend class ContentSizeFitter;
  static void TrackLayoutWork(Component& component);
  static void UntrackLayoutWork(const Component& component);
};

}  // namespace Engine
