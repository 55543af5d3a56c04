#pragma once
// ButtonBindings: the click listeners a controller adds while enabled, kept with their buttons so that disabling
// removes exactly those (a button left unset in the scene is skipped, and a button gone since is not touched).
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Common::Mother {

class ButtonBindings {
 public:
  void Bind(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    if (button) bindings_.push_back({button, button->onClick.AddListener(std::move(action))});
  }

  void Clear() {
    for (const Binding& binding : bindings_)
      if (binding.button) binding.button->onClick.RemoveListener(binding.handle);
    bindings_.clear();
  }

 private:
  struct Binding {
    Engine::Ref<Engine::Button> button;
    Engine::EventHandle handle;
  };
  std::vector<Binding> bindings_;
};

}  // namespace Common::Mother
