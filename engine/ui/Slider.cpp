/*
 * Turns presses and drags into a value within the range, and shows that value by moving the
 * anchors of the fill and the handle. A press or drag goes through UpdateDrag to a 0 to 1
 * fraction, then SetNormalizedValue, and ends in Set, which stores, redraws and notifies in that
 * order.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

float Slider::ClampValue(float v) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

// Clamped again on reading, because the public range may have changed since the value was stored.
float Slider::value() const { return ClampValue(value_); }

float Slider::normalizedValue() const {
  if (minValue == maxValue) return 0;
  // Also holds for a range that runs downwards: from 10 to 0, a value of 2.5 gives -7.5 / -10 =
  // 0.75.
  return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::Set(float v, bool sendCallback) {
  const float next = ClampValue(v);
  // Compared with the value as read, not as stored: if 8 is stored and maxValue drops to 5,
  // setting 5 notifies nobody.
  const bool changed = next != value();
  value_ = next;
  UpdateVisuals();
  if (changed && sendCallback) onValueChanged.Invoke(next);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  map.Remap(fillRect);
  map.Remap(handleRect);
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect.Get()) {
    // With a fraction of 0.25, a reversed slider fills from 0.75 to 1 and puts its handle at 0.75.
    OnAxis(fill->anchorMin, a) = reversed() ? 1 - n : 0;
    OnAxis(fill->anchorMax, a) = reversed() ? 1 : n;
  }
  if (RectTransform* handle = handleRect.Get()) {
    const float at = reversed() ? 1 - n : n;
    OnAxis(handle->anchorMin, a) = at;
    OnAxis(handle->anchorMax, a) = at;
  }
}

void Slider::UpdateDrag(const PointerEventData& data) {
  // The area the handle (or the fill) moves in: its parent's rect, else the slider's own.
  const RectTransform* area = nullptr;
  if (RectTransform* h = handleRect.Get()) area = h->parentRect();
  if (!area)
    if (RectTransform* f = fillRect.Get()) area = f->parentRect();
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, data.pressEventCamera, local)) return;
  const Rect r = area->rect();
  const float length = axis() == 0 ? r.width : r.height;
  if (length <= 0) return;
  // Measured from the rect's left or bottom edge, the same origin the anchors count from.
  float t = axis() == 0 ? (local.x - r.x) / length : (local.y - r.y) / length;
  t = std::clamp(t, 0.0f, 1.0f);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsActive() && IsInteractable()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsActive() && IsInteractable()) UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

}  // namespace Engine
