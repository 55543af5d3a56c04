#pragma once
// RectTransform: the rectangle of a UI object inside its parent's rectangle.
//
// Layout model (as designers know it): the anchors are two points in the parent's rect in fractions (anchorMin,
// anchorMax); the object's rect is the anchors' span plus sizeDelta; its pivot (fractions of its own rect) sits at
// the pivot-weighted point between the anchors plus anchoredPosition. The object's own origin is its pivot, so
// rect() is relative to the pivot.
//
// The core Transform keeps the placement (localPosition, rotation and scale); this component derives
// localPosition from the anchored position whenever it is asked anything, and adopts a localPosition that other
// code (a tween, SetPosition, SetParent) wrote since: both ways of moving a UI object agree. Changes to the
// anchors, pivot or sizes of a parent reach the children on their next query or the frame's layout pass.
//
// A root canvas (screen-space) drives its own rect: it covers the screen at the canvas scale factor.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace Engine {

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  // The rect in local space, relative to the pivot.
  Rect rect() const;
  Vector2 size() const { return rect().size(); }

  // Lower-left and upper-right corners relative to the anchors (stretching layouts set these).
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 offset);
  void SetOffsetMax(Vector2 offset);
  // Makes the rect this wide (or tall) whatever the anchors span.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rect to one parent edge, inset from it, with the given size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Anchors and offsets that fill the parent, less the inset on every side.
  void Stretch(float inset = 0);

  // Corners in world space: lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;
  Affine2 LocalToWorld() const;
  // Local space to screen pixels, through the root canvas (and its camera, when it has one).
  Affine2 LocalToScreen() const;
  // The screen-space bounds of the rect (its corners' bounding box).
  Rect ScreenRect() const;
  // The screen point of the rect's centre.
  Vector2 ScreenCenter() const;

  // The object's rect transform, added when it has none (graphics, layout groups and canvases need one).
  static RectTransform& On(GameObject& object);

  RectTransform* parentRect() const;
  // The nearest enabled Canvas on this object or above it; nullptr outside any canvas.
  Canvas* canvas() const;

  // Brings localPosition up to date with the parent's rect (the layout pass and the draw walk call it with the
  // parent's rect in hand; everything else calls Sync, which walks up first).
  void Sync() const;
  void SyncWith(const Rect* parentRect) const;
  // The rect for a known parent rect (nullptr: no parent rect), without walking up.
  Rect RectInParent(const Rect* parentRect) const;
  // Syncs this rect and every rect above it; returns this one's rect (what rect() gives, one walk for both).
  Rect SyncedRect() const;

 private:
  friend class Canvas;
  Vector2 AnchorReference(const Rect* parentRect) const;
  Rect ParentRectSynced() const;

  Ref<Canvas> drivingCanvas_;   // set by a Canvas on this object when it wakes
  mutable Vector2 anchored_{};
  mutable Vector2 lastLocal_{};
};

// Inline: the draw walk and the raycast ask these of every UI object at every step.
inline Vector2 RectTransform::AnchorReference(const Rect* parent) const {
  if (!parent) return {};
  const Vector2 lo{parent->x + parent->width * anchorMin.x, parent->y + parent->height * anchorMin.y};
  const Vector2 hi{parent->x + parent->width * anchorMax.x, parent->y + parent->height * anchorMax.y};
  return {lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
}

inline Rect RectTransform::RectInParent(const Rect* parent) const {
  const Vector2 span = parent ? Vector2{parent->width * (anchorMax.x - anchorMin.x),
                                        parent->height * (anchorMax.y - anchorMin.y)}
                              : Vector2{};
  const Vector2 size = span + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace Engine
