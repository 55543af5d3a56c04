#pragma once
// The frame's list of UI graphics in drawing order (back to front). The renderer draws it and the raycast walks
// it from the front, so what a player sees on top is what a click hits.
//
// Order: canvases by sortingOrder (ties in hierarchy order; nested canvases inline unless overrideSorting), and
// within a canvas parent before children, children in sibling order. Each item carries its map to the screen,
// its clip rect (the masks above it), the alpha of its canvas groups and whether raycasts may hit it (an enabled
// GraphicRaycaster on its canvas and no canvas group above it that lets raycasts through).
//
// Both walks run every frame over thousands of objects: they keep each entry canvas's objects in walk order while
// no object's place in a hierarchy changes (GameObject::HierarchyVersion) and read them ahead of their turn, and
// allocate nothing once their buffers have grown.
#include <vector>

#include "engine/ui/Affine2.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Graphic;
class GameObject;
class Canvas;

struct DrawItem {
  Graphic* graphic = nullptr;
  GameObject* object = nullptr;
  const Canvas* canvas = nullptr;     // the canvas whose order it draws in
  Affine2 toScreen;                   // the graphic's local space to screen pixels
  Rect localRect;                     // the graphic's rect in its local space
  Rect clip;                          // screen-space clip, when clipped
  bool clipped = false;
  float alpha = 1;                    // canvas-group alpha
  bool visible = true;                // false for a mask's hidden graphic (still hit by raycasts)
  bool raycastable = false;
  bool ignoreReversed = true;
  int sortingOrder = 0;

  // Whether a screen point hits this item (clip, rect and the graphic's own test; not raycastTarget).
  bool Contains(Vector2 screenPoint) const;
};

// An item a raycast hit, with its index in the whole list (its depth: higher draws nearer the front).
struct DrawHit {
  DrawItem item;
  int index = 0;
};

class UIDrawList {
 public:
  static std::vector<DrawItem> Collect();
  // The same list into `items` (cleared first), whose capacity a caller that collects every frame keeps.
  static void Collect(std::vector<DrawItem>& items);
  // The items a raycast at this screen point hits (raycastable, raycastTarget and Contains), back to front, from
  // the same walk as Collect (so every rect is brought up to date as a draw would) without keeping the rest.
  static std::vector<DrawHit> CollectHits(Vector2 screenPoint);
  // The same into `hits` (emptied first), for the input step's raycast of every frame.
  static void CollectHits(Vector2 screenPoint, std::vector<DrawHit>& hits);
};

}  // namespace Engine
