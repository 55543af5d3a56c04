#pragma once
// SupportInterface: the support form (pop-up type Support): a topic from the drop-down list and a message of up
// to 1000 characters. Submit sends it to the backend's support endpoint and as a support chat message, locking
// every control; the form closes when the chat post reports back, whatever the result. Every field may be
// missing from the layout; each use is skipped then.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/theme/ThemeButton.h"

namespace Common::Support {

class SupportInterface : public Engine::Behaviour {
 public:
  static constexpr int kCharacterLimit = 1000;
  // Shown when a message could not go out at all (the chat post failed while offline, so the backend's copy failed
  // too): the form then stays open with the text instead of closing as if it had been sent.
  static constexpr const char* kNotSentText =
      "Your message could not be sent. Please check your Internet connection and try again.";

  // ---- set in the scene
  Engine::Ref<Common::Theme::ThemeButton> submitButton;
  Engine::Ref<Common::Theme::ThemeButton> closeButton;
  Engine::Ref<Engine::Dropdown> categoryDropdown;
  Engine::Ref<Engine::InputField> messageInputField;
  Engine::Ref<Engine::Text> charLimitText;

  void Show();
  void OnMessageValueChanged(const std::string& value);
  void Close();

  // ---- virtual operations, in slot order
  virtual void OnSubmitClicked();

 protected:
  void Start() override;

 private:
  void SetControlsInteractable(bool interactable);
};

}  // namespace Common::Support
