/*
 * Moves a content rect behind a view rect by drag, wheel, inertia or a normalized position.
 * ComputeBounds measures both rects in the view's space, and CalculateOffset turns that into the
 * correction that would close a gap at an edge. The pointer handlers write the content's position
 * at once; LateUpdate then runs the spring or the coasting, derives the velocity of a drag and
 * reports changes. The handlers and LateUpdate share velocity_ and dragging_, and spring and
 * coasting wait until the drag is over.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {

// How far past the bounds a drag may pull the content: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.0f : 1.0f;
  // The result grows towards viewSize without reaching it: in a view of 100, a pull of 100 gives
  // about 35.5.
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards target (the designers' SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float result = target + (change + temp) * e;
  // True when this step went past the target; the value then stops there instead of swinging back.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = dt > 0 ? (result - target) / dt : 0;
  }
  return result;
}

// Goes through screen space, so the two rects may have different parents, scales or rotations; a
// rotated one yields its bounding box.
Rect BoundsIn(const RectTransform& space, const RectTransform& rt) {
  return (space.LocalToScreen().Inverse() * rt.LocalToScreen()).MapBounds(rt.rect());
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

// The clone starts at rest, even if its source was being dragged or coasting.
void ScrollRect::OnCloned(const CloneMap& map) {
  map.Remap(content);
  map.Remap(viewport);
  velocity_ = {};
  dragging_ = false;
}

ScrollRect::Bounds ScrollRect::ComputeBounds() const {
  Bounds b;
  RectTransform* view = ViewRect();
  RectTransform* c = content.Get();
  if (!view) return b;
  b.view = view->rect();
  if (!c) {
    b.content = b.view;
    return b;
  }
  b.content = BoundsIn(*view, *c);
  // Content smaller than the view behaves as if it were as big, placed by its pivot.
  const Vector2 pivot = c->pivot;
  for (int axis = 0; axis < 2; ++axis) {
    const float viewSize = OnAxis(b.view.size(), axis);
    float& pos = axis == 0 ? b.content.x : b.content.y;
    float& size = axis == 0 ? b.content.width : b.content.height;
    const float excess = viewSize - size;
    // With a view of 300, content of 100 and pivot 1, the position drops by 200 and the size
    // becomes 300: the upper edge stays and the padding lies below. At pivot 0.5 it is split, 100
    // to each side.
    if (excess > 0) {
      pos -= excess * OnAxis(pivot, axis);
      size = viewSize;
    }
  }
  return b;
}

// Returns what must be added after moving by delta so that the content covers the view again, or
// zero where it does. With view 0 to 100 and content 0 to 300, a delta of 20 leaves a gap below
// and gives -20. ComputeBounds makes the content at least as large as the view, so both edges
// cannot gap at once.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  const Bounds b = ComputeBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    const float lo = OnAxis(b.content.min(), axis) + OnAxis(delta, axis);
    const float hi = OnAxis(b.content.max(), axis) + OnAxis(delta, axis);
    if (lo > OnAxis(b.view.min(), axis)) OnAxis(offset, axis) = OnAxis(b.view.min(), axis) - lo;
    else if (hi < OnAxis(b.view.max(), axis)) OnAxis(offset, axis) = OnAxis(b.view.max(), axis) - hi;
  }
  return offset;
}

// Keeps the present coordinate on an axis that does not scroll, whatever the caller worked out for
// it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vector2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) c->SetAnchoredPosition(position);
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vector2& local) const {
  RectTransform* view = ViewRect();
  return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, data.pressEventCamera, local);
}

// Pressing on coasting content stops it, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!isActiveAndEnabled() || !content) return;
  // From where the finger went down, so the content stays under it once the drag threshold is passed.
  PointerEventData pressed = data;
  pressed.position = data.pressPosition;
  Vector2 local;
  // If the cursor cannot be mapped, dragging_ is not set and the OnDrag calls that follow do
  // nothing.
  if (!LocalCursor(pressed, local)) return;
  pointerStartLocal_ = local;
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!LocalCursor(data, local)) return;
  // Measured from the start of the drag, not from the previous event, so the rubber band's
  // resistance does not pile up from one event to the next.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Bounds b = ComputeBounds();
    for (int axis = 0; axis < 2; ++axis)
      if (OnAxis(offset, axis) != 0)
        OnAxis(position, axis) -= RubberDelta(OnAxis(offset, axis), OnAxis(b.view.size(), axis));
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!isActiveAndEnabled() || !content) return;
  Vector2 delta = data.scrollDelta;
  delta.y *= -1;   // the wheel turned away from the player shows what lies above
  // With one scrolling axis, the stronger wheel direction drives it, so a vertical wheel also
  // moves a horizontal list.
  if (vertical && !horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // No rubber band here: the wheel stops at the edge in Elastic mode as well as in Clamped.
  if (movementType != MovementType::Unrestricted) position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
  velocity_ = {};
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  // Has to come before any bounds are taken, so that the offset rests on the content's current
  // layout.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*c);
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && OnAxis(offset, axis) != 0) {
        float speed = OnAxis(velocity_, axis);
        const float target = OnAxis(position, axis) + OnAxis(offset, axis);
        OnAxis(position, axis) = SmoothDamp(OnAxis(position, axis), target, speed, elasticity, dt);
        if (std::abs(speed) < 1) speed = 0;
        OnAxis(velocity_, axis) = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: a rate of 0.25
        // leaves half the speed after half a second, in however many frames. Below 1 unit per
        // second it stops, as the decay alone would never reach zero.
        OnAxis(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::abs(OnAxis(velocity_, axis)) < 1) OnAxis(velocity_, axis) = 0;
        OnAxis(position, axis) += OnAxis(velocity_, axis) * dt;
      } else {
        OnAxis(velocity_, axis) = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    const Vector2 newVelocity = (c->anchoredPosition() - previousPosition_) / dt;
    // Blends towards the latest speed so that one jerky frame does not decide the throw: a dt of
    // 0.02 takes 20 percent of the new value, and from 0.1 up it replaces the old one.
    velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
  }
  // Stored only after the velocity has been taken from the old value; earlier, the difference
  // would be zero.
  previousPosition_ = c->anchoredPosition();
  const Vector2 now = normalizedPosition();
  if (now != lastReported_) {
    lastReported_ = now;
    onValueChanged.Invoke(now);
  }
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  const Bounds b = ComputeBounds();
  const float contentSize = OnAxis(b.content.size(), axis), viewSize = OnAxis(b.view.size(), axis);
  const float contentMin = OnAxis(b.content.min(), axis), viewMin = OnAxis(b.view.min(), axis);
  // Equal sizes would divide by zero below, so content that fits reports only 0 or 1. Otherwise
  // view 0 to 100 over content -50 to 250 gives 50 / 200 = 0.25.
  if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
  return (viewMin - contentMin) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedPositionOnAxis(position.x, 0);
  SetNormalizedPositionOnAxis(position.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
  RectTransform* c = content.Get();
  if (!c) return;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*c);
  const Bounds b = ComputeBounds();
  const float hidden = OnAxis(b.content.size(), axis) - OnAxis(b.view.size(), axis);
  // The inverse of NormalizedOnAxis: with 200 hidden and the view starting at 0, a value of 0.25
  // puts the content's lower edge at -50.
  const float wantedMin = OnAxis(b.view.min(), axis) - std::clamp(value, 0.0f, 1.0f) * hidden;
  const float move = wantedMin - OnAxis(b.content.min(), axis);
  if (std::abs(move) <= 0.01f) return;
  Vector2 position = c->anchoredPosition();
  OnAxis(position, axis) += move;
  // Written straight to the content, so a position set from code also works on an axis the player
  // cannot scroll.
  c->SetAnchoredPosition(position);
  velocity_ = {};
}

}  // namespace Engine
