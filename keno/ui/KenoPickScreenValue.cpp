/*
 * Flips one number's mark on a click, offers it to the pick screen and takes it back if the screen
 * refuses.
 */
#include "keno/ui/KenoPickScreenValue.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "keno/ui/KenoPickScreen.h"

namespace Keno {

void KenoPickScreenValue::Start() {
  KenoPickScreen::RegisterPickValue(this);
  if (auto* button = GetComponent<Engine::Button>()) {
    button->onClick.AddListener([self = Engine::Ref<KenoPickScreenValue>(this)] {
      if (self) self->ButtonPressed();
    });
  }
}

void KenoPickScreenValue::OnEnable() { Reset(); }

void KenoPickScreenValue::ButtonPressed() {
  IsPicked = !IsPicked;
  NotifyGame();
  DisplayPickState();
}

void KenoPickScreenValue::NotifyGame() {
  if (!IsPicked) {
    KenoPickScreen::OnUnpick(this);
  } else if (!KenoPickScreen::OnPick(this)) {
    IsPicked = false;
    DisplayPickState();
  }
}

void KenoPickScreenValue::DisplayPickState() {
  if (pickBadge) pickBadge->SetActive(IsPicked);
}

// Changes only this button. The screen's list is not told, so whoever unmarks buttons this way
// must empty the list as well.
void KenoPickScreenValue::Reset() {
  IsPicked = false;
  DisplayPickState();
}

}  // namespace Keno
