#pragma once
// ToggleGroup: at most one of its toggles is on (exactly one unless allowSwitchOff). Turning one on turns the
// others off; with allowSwitchOff false the toggle that is on cannot be clicked off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // With allowSwitchOff false and none on, turns the first toggle on.
  void EnsureValidState();
  std::vector<Toggle*> toggles() const;

 protected:
  void Start() override { EnsureValidState(); }

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine
