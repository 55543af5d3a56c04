#include "foundation/theme/ThemeButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Common::Theme {

Engine::Button* ThemeButton::GetButton() {
  if (btn) return btn.Get();
  Engine::Button* button = GetComponent<Engine::Button>();
  if (!button) return nullptr;
  btn = button;
  button->onClick.AddListener([this] { OnClicked(); });
  return button;
}

void ThemeButton::OnClicked() {
  if (onClicked) onClicked();
}

void ThemeButton::SetInteractable(bool interactable) {
  // Through the button's own interactable flag, never by switching the component off: a switched-off button
  // keeps the colour it last had, so an unusable SUBMIT or Next would still look usable.
  if (Engine::Button* button = GetButton()) button->interactable = interactable;
}

void ThemeButton::SetListener(std::function<void()> listenerCallback) {
  GetButton();
  onClicked = std::move(listenerCallback);
}

void ThemeButton::SetLabel(const std::string& text) {
  // Rich and plain labels are one Text component here; the first one below the button is its label.
  if (Engine::Text* label = gameObject()->GetComponentInChildren<Engine::Text>(true)) label->text = text;
}

}  // namespace Common::Theme
