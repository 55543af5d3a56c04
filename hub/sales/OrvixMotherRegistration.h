#pragma once
// OrvixMotherRegistration: the sales edition's registration page: its fields only (the form has no behaviour
// of its own yet).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Common::Orvix {

class OrvixMotherRegistration : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::InputField> nameField, emailField, companyField, jobField, passwordField, confirmPasswordField;
  Engine::Ref<Engine::Button> confirmBtn, cancelBtn;
  Engine::Ref<Engine::Text> statusText;
};

}  // namespace Common::Orvix
