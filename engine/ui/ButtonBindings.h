#pragma once
// ButtonBindings: the click listeners a component adds while enabled, kept with their buttons so that disabling
// removes exactly those (a button left unset in the scene is skipped, and a button gone since is not touched).
// Listeners others added to the same buttons, and the scene's own wiring, stay in place.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Engine {

class ButtonBindings {
 public:
  void Bind(const Ref<Button>& button, std::function<void()> action) {
    if (button) bindings_.push_back({button, button->onClick.AddListener(std::move(action))});
  }

  void Clear() {
    for (const Binding& binding : bindings_)
      if (binding.button) binding.button->onClick.RemoveListener(binding.handle);
    bindings_.clear();
  }

 private:
  struct Binding {
    Ref<Button> button;
    EventHandle handle;
  };
  std::vector<Binding> bindings_;
};

}  // namespace Engine
