/*
 * Switches a pay box's background image and label objects on and off together.
 */
#include "poker/games/yorrel/YorrelPayBox.h"

#include "engine/core/GameObject.h"

namespace Poker::Yorrel {

void YorrelPayBox::Awake() {
  if (!background) background = gameObject()->GetComponent<Engine::Image>();
}

void YorrelPayBox::Hide(bool hide) {
  // Looks the image up again, so Hide also works when called before Awake.
  if (!background) background = gameObject()->GetComponent<Engine::Image>();
  if (Engine::Image* image = background.Get()) image->SetEnabled(!hide);
  for (const Engine::Ref<Engine::Text>* label : {&HandLabel, &PayLabel}) {
    if (Engine::Text* text = label->Get()) text->gameObject()->SetActive(!hide);
  }
}

// The background alone decides; without an image the box counts as hidden.
bool YorrelPayBox::IsShown() const {
  const Engine::Image* image = background.Get();
  return image != nullptr && image->enabled();
}

}  // namespace Poker::Yorrel
