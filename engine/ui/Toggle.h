#pragma once
// Toggle: an on/off control. A click flips it (within its group's rules); onValueChanged reports every change
// made with notification. `graphic` (the check mark) is shown exactly while the toggle is on.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<bool> onValueChanged;
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool sendCallback);
  void ShowGraphic();
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace Engine
