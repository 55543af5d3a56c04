/*
 * Turns a UI object's anchors, pivot and size into its localPosition, and a localPosition written
 * elsewhere back into an anchored position. SyncedRect climbs to the topmost rect and calls
 * SyncWith on the way back down, so a parent's rect is known before its child is placed. The
 * offset setters change sizeDelta and finish in SetAnchoredPosition; the corner and screen queries
 * combine rect() with LocalToWorld. The pair anchored_ and lastLocal_ lets a sync tell its own
 * writes from those of other code.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {
// Adds up the z angles of the object and its parents, which holds for rotations about z only; x
// and y angles are ignored.
float WorldRotationOf(const GameObject* go) {
  float z = 0;
  for (; go; go = go->parent()) z += go->transform.localEulerAngles.z;
  return z;
}
}  // namespace

RectTransform& RectTransform::On(GameObject& object) {
  RectTransform* rt = object.GetComponent<RectTransform>();
  return rt ? *rt : *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  GameObject* parent = gameObject()->parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return Canvas::NearestTo(gameObject()); }

// One walk from the root down: each rect above is synced once with its own parent's rect in hand.
Rect RectTransform::SyncedRect() const {
  const RectTransform* parent = parentRect();
  if (!parent) {
    SyncWith(nullptr);
    return RectInParent(nullptr);
  }
  const Rect pr = parent->SyncedRect();
  SyncWith(&pr);
  return RectInParent(&pr);
}

Rect RectTransform::ParentRectSynced() const {
  const RectTransform* parent = parentRect();
  return parent ? parent->SyncedRect() : Rect{};
}

void RectTransform::Sync() const { SyncedRect(); }

void RectTransform::SyncWith(const Rect* parent) const {
  // Where the canvas on this same object drives the rect, its placement wins over the anchors.
  // Both remembered values take over the result, so a later ordinary sync does not mistake it for
  // a move by other code.
  if (Canvas* c = drivingCanvas_.Get(); c && c->enabled() && c->gameObject() == gameObject() && c->DrivesRect()) {
    c->DriveRect(const_cast<RectTransform&>(*this));
    anchored_ = gameObject()->transform.localPosition.xy();
    lastLocal_ = anchored_;
    return;
  }
  const Vector2 ref = AnchorReference(parent);
  Vector3& local = gameObject()->transform.localPosition;
  // This test must come before localPosition is rewritten, or a move by other code would be lost.
  // With ref 50 and anchored 10, local is 60; a tween writing 75 makes anchored 25. If only the
  // parent changed and ref is now 80, local still equals lastLocal_, so anchored stays 10 and
  // local becomes 90.
  if (local.xy() != lastLocal_) anchored_ = local.xy() - ref;
  local.x = ref.x + anchored_.x;
  local.y = ref.y + anchored_.y;
  lastLocal_ = local.xy();
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  // One walk up for both syncs: the rects above do not change in between.
  const RectTransform* parent = parentRect();
  const Rect parentRectValue = parent ? parent->SyncedRect() : Rect{};
  const Rect* parentRectPointer = parent ? &parentRectValue : nullptr;
  SyncWith(parentRectPointer);
  // Set between the two syncs: the first has absorbed any outside move, so the second finds
  // localPosition equal to lastLocal_ and places the object by the new value instead of
  // overwriting it.
  anchored_ = position;
  lastLocal_ = gameObject()->transform.localPosition.xy();
  SyncWith(parentRectPointer);
}

Rect RectTransform::rect() const {
  if (!parentRect()) return RectInParent(nullptr);
  const Rect pr = ParentRectSynced();
  return RectInParent(&pr);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta, pivot); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta, Vector2::one() - pivot);
}

// Moves the lower-left corner and leaves the upper-right one. With size 100, pivot 0.5 and
// anchored 0, raising the minimum from -50 to -30 gives size 80 and anchored 10, so the maximum is
// still 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
  const Vector2 change = offset - offsetMin();
  sizeDelta -= change;
  SetAnchoredPosition(anchoredPosition() + Vector2::Scale(change, Vector2::one() - pivot));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 change = offset - offsetMax();
  sizeDelta += change;
  SetAnchoredPosition(anchoredPosition() + Vector2::Scale(change, pivot));
}

// Only sizeDelta changes, so the rect grows about its pivot. In a parent 400 wide with anchors 0
// to 1, asking for 300 stores -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int a = static_cast<int>(axis);
  const Rect pr = ParentRectSynced();
  OnAxis(sizeDelta, a) = size - OnAxis(pr.size(), a) * (OnAxis(anchorMax, a) - OnAxis(anchorMin, a));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  const float anchor = end ? 1.0f : 0.0f;
  OnAxis(anchorMin, a) = anchor;
  OnAxis(anchorMax, a) = anchor;
  OnAxis(sizeDelta, a) = size;
  Vector2 pos = anchoredPosition();
  // The anchored position places the pivot, not the edge: inset 10 from the right with size 100
  // and pivot 0.5 gives -60, and the right edge lands at -60 + 50 = -10.
  OnAxis(pos, a) = end ? -inset - size * (1 - OnAxis(pivot, a)) : inset + size * OnAxis(pivot, a);
  SetAnchoredPosition(pos);
}

void RectTransform::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {-2 * inset, -2 * inset};
  // The rect's lower-left corner sits at the parent's plus anchored + 2·inset·pivot; this puts it at inset.
  SetAnchoredPosition({inset * (1 - 2 * pivot.x), inset * (1 - 2 * pivot.y)});
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMin(), 0}};
}

Affine2 RectTransform::LocalToWorld() const {
  Sync();
  const GameObject* go = gameObject();
  return Affine2::Placement(go->position().xy(), WorldRotationOf(go), go->lossyScale().xy());
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Affine2 m = LocalToWorld();
  auto corners = GetLocalCorners();
  for (auto& c : corners) {
    const Vector2 p = m.Apply(c.xy());
    c = {p.x, p.y, gameObject()->position().z};
  }
  return corners;
}

Affine2 RectTransform::LocalToScreen() const {
  const Canvas* c = canvas();
  const Affine2 toScreen = c ? c->WorldToScreen() : Affine2::Identity();
  return toScreen * LocalToWorld();
}

Rect RectTransform::ScreenRect() const { return LocalToScreen().MapBounds(rect()); }

Vector2 RectTransform::ScreenCenter() const { return LocalToScreen().Apply(rect().center()); }

}  // namespace Engine
