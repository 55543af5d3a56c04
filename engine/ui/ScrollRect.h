#pragma once
// ScrollRect: a scroll view. Dragging moves `content` inside `viewport` (the ScrollRect's own rect when none is
// set) along the enabled axes; on release it coasts (inertia) and, Elastic, springs back inside the bounds, or
// stays inside them at all times (Clamped). The mouse wheel scrolls by scrollSensitivity pixels per notch.
//
// Normalised positions: horizontal 0 shows the content's left edge, 1 its right edge; vertical 0 its bottom,
// 1 its top. Snapping to pages is the code's business (it sets the normalised position or moves the content).
// Motion runs in LateUpdate on unscaled time, so a paused game still scrolls its menus.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 30;
  UIEvent<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Rect view, content;
  };
  RectTransform* ViewRect() const;
  Bounds ComputeBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPositionOnAxis(float value, int axis);
  float NormalizedOnAxis(int axis) const;
  bool LocalCursor(const PointerEventData& data, Vector2& local) const;

  Vector2 velocity_{};
  bool dragging_ = false;
  Vector2 pointerStartLocal_{};
  Vector2 contentStartPosition_{};
  Vector2 previousPosition_{};
  Vector2 lastReported_{-1, -1};
};

}  // namespace Engine
