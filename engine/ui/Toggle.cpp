/*
 * Keeps the on/off state, the check graphic and the group in step. Clicks and both setters end in
 * Set, which lets an active group overrule the change, then updates the graphic and reports the
 * outcome. The group calls Set in turn to switch its other toggles off.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/ToggleGroup.h"

namespace Engine {

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) g->RegisterToggle(*this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void Toggle::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  map.Remap(graphic);
  map.Remap(group_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = Ref<ToggleGroup>(group);
  // Registration comes first: the toggles being switched off ask AnyTogglesOn, which sees only
  // registered ones, and would refuse if this one were not found.
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::Set(bool on, bool sendCallback) {
  if (on == isOn_) return;
  isOn_ = on;
  ToggleGroup* g = group_.Get();
  if (g && g->isActiveAndEnabled() && IsActive()) {
    // isOn_ already holds the new value, so AnyTogglesOn counts it. If this was the last one on
    // and the group forbids that, it goes back on, and listeners receive true.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(*this, sendCallback);
    }
  }
  ShowGraphic();
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace Engine
