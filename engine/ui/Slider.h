#pragma once
// Slider: a value between minValue and maxValue set by pressing or dragging along it. The fill rect stretches
// from the start to the value and the handle sits at the value (both set in the scene, both optional).
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;

  float value() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);
  // Puts the fill and handle where the value says.
  void UpdateVisuals();

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void OnEnable() override;

 private:
  float ClampValue(float v) const;
  void Set(float value, bool sendCallback);
  void UpdateDrag(const PointerEventData& data);
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  float value_ = 0;
};

}  // namespace Engine
