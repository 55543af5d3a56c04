#pragma once
// OrvixMotherLanding: the sales edition's landing page: while it is shown, its buttons lead to the login and the
// registration pages.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"

namespace Common::Orvix {

class OrvixMotherLanding : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> loginBtn, registerBtn;

  void OpenLogin();
  void OpenRegistration();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::ButtonBindings bindings_;
};

}  // namespace Common::Orvix
