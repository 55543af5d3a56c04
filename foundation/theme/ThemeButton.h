#pragma once
// ThemeButton: a small wrapper of the button on its object, for the hub's and the players-club screens' buttons:
// one replaceable click action, interactable on demand (an unusable one shows the button's disabled look and takes
// no clicks), and its label set through the first text below it.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Common::Theme {

class ThemeButton : public Engine::Behaviour {
 public:
  std::function<void()> onClicked;

  // Finds the button on the object (once) and hooks its click to OnClicked.
  Engine::Button* GetButton();

  // ---- virtual operations, in slot order
  virtual void OnClicked();
  virtual void SetInteractable(bool interactable);
  virtual void SetListener(std::function<void()> listenerCallback);
  virtual void SetLabel(const std::string& text);

 private:
  Engine::Ref<Engine::Button> btn;
};

}  // namespace Common::Theme
