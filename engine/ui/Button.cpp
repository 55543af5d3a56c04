/*
 * Pointer clicks and direct calls share Press, so both meet the same state check.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace Engine
