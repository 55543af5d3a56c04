#pragma once
// UserUpdateEmailInterface: the e-mail change form. Opening shows the address in use; confirming a new, valid,
// different address (compared exactly, so a change of letter case counts) sends it and waits for the answer: a
// success stores the new address as the login name and "LastLoginUser" and shows EmailUpdated, a refusal shows
// EmailInUse and closes the form.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class UserUpdateEmailInterface : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> confirmBtn;
  Engine::Ref<Engine::Button> cancelBtn;
  Engine::Ref<Engine::InputField> updatedEmailField;
  Engine::Ref<Engine::Text> currentEmailLabel;
  Engine::Ref<Engine::Text> statusLabel;

  void ConfirmPressed();
  void OnEmailChanged(bool success);
  void Close();
  void CloseAndRefreshUser();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetStatus(const std::string& text);
  void SetButtons(bool interactable);
  Engine::EventHandle onChanged_;
  Engine::ButtonBindings bindings_;
};
