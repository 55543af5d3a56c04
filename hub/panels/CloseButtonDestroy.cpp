/*
 * Binds the button once; the target is tested at click time, so a click with none set does
 * nothing.
 */
#include "hub/panels/CloseButtonDestroy.h"

#include "engine/ui/Button.h"

namespace Common::Core::AppUI {

void CloseButtonDestroy::Awake() {
  if (auto* button = GetComponent<Engine::Button>()) {
    button->onClick.AddListener([this] {
      if (target) Engine::Destroy(target.Get());
    });
  }
}

}  // namespace Common::Core::AppUI
