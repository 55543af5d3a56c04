/*
 * Holds the toggles that have registered and enforces how many may be on. Toggle::Set calls
 * NotifyToggleOn after a toggle has come on, and that calls Set(false) on the others; the nested
 * calls end because a toggle already off returns at once. Order of registration decides which
 * toggle counts as first.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& r) { return r.Get() == &toggle; }))
    toggles_.push_back(Ref<Toggle>(&toggle));
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  // Also clears out references whose toggle no longer exists.
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == &toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const auto& r : toggles_)
    if (Toggle* t = r.Get()) out.push_back(t);
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  // toggles() returns a separate list, so a callback that registers or unregisters a toggle does
  // not upset this loop.
  for (Toggle* t : toggles())
    if (t != &toggle) t->Set(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto active = ActiveToggles();
  return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  // Without lifting the rule, Toggle::Set would turn the last toggle back on. Callbacks run during
  // the loop see allowSwitchOff as true.
  const bool oldAllow = allowSwitchOff;
  allowSwitchOff = true;
  for (Toggle* t : toggles()) t->Set(false, sendCallback);
  allowSwitchOff = oldAllow;
}

void ToggleGroup::EnsureValidState() {
  auto all = toggles();
  if (!allowSwitchOff && !AnyTogglesOn() && !all.empty()) {
    all.front()->SetIsOn(true);
    NotifyToggleOn(*all.front());
  }
  // More than one on (set without the group's knowledge): keep the first.
  auto active = ActiveToggles();
  // The first stays on throughout, so none of these switch-offs is refused.
  for (size_t i = 1; i < active.size(); ++i) active[i]->SetIsOn(false);
}

}  // namespace Engine
