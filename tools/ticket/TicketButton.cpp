/*
 * Recolours a tab for its state and toggles its separator for the viewed page; the two are set
 * independently.
 */
#include "tools/ticket/TicketButton.h"

namespace Unfuddle {

void TicketButton::SetState(ButtonState newState) {
  state = newState;
  const bool active = newState == ButtonState::Active;
  // The face and the label may each be missing; that part is then skipped.
  Engine::Image* face = image ? image.Get() : gameObject()->GetComponent<Engine::Image>();
  if (face != nullptr) face->color = active ? activeButtonColor : normalButtonColor;
  if (Engine::Text* label = labelText.Get()) label->color = active ? activeLabelColor : normalLabelColor;
}

void TicketButton::SetView(bool viewing) {
  if (Engine::GameObject* separator = separatorTransform.Get()) separator->SetActive(!viewing);
}

}  // namespace Unfuddle
