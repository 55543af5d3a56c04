/*
 * Blinks through one endless routine, started on enable and stopped by its stored handle on
 * disable.
 */
#include "poker/games/gastrel/GastrelNagFlash.h"

#include "engine/core/GameObject.h"

namespace Poker::Gastrel {

void GastrelNagFlash::Awake() { imageNag = gameObject()->GetComponent<Engine::Image>(); }

void GastrelNagFlash::OnEnable() { flashing_ = StartRoutine(Flash()); }

void GastrelNagFlash::OnDisable() { StopRoutine(flashing_); }

Engine::Routine GastrelNagFlash::Flash() {
  while (true) {
    // Waiting comes first, so a missing image still costs a full interval per pass instead of
    // spinning.
    co_await Engine::Seconds(interval);
    Engine::Image* image = imageNag.Get();
    if (image == nullptr) continue;
    image->SetEnabled(!image->enabled());
    if (Engine::Text* text = textNag.Get()) text->SetEnabled(image->enabled());
  }
}

}  // namespace Poker::Gastrel
