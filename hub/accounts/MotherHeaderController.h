#pragma once
// MotherHeaderController: the header's three buttons, bound while enabled. Settings opens the settings pop-up,
// the menu button slides in the hub's menu, and the logo goes home: in the hub it closes the all-games view, in
// any other scene it loads the hub.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"

namespace Common::Mother::Redesign {

class MotherHeaderController : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> settingsBtn;  // optional
  Engine::Ref<Engine::Button> menuBtn;
  Engine::Ref<Engine::Button> logoBtn;

  void SettingsPressed();
  void MenuPressed();
  void LogoPressed();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::ButtonBindings bindings_;
};

}  // namespace Common::Mother::Redesign
