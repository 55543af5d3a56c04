/*
 * Flips the image's enabled state in a timed coroutine; one flag both keeps its loop running and
 * turns further start calls into no-ops while it is set.
 */
#include "poker/games/fendrix/FendrixLightBlinking.h"

#include "engine/core/GameObject.h"

namespace Poker::Fendrix {

void FendrixLightBlinking::Awake() { image = gameObject()->GetComponent<Engine::Image>(); }

void FendrixLightBlinking::enableBlinking() {
  if (blinkEnabled) return;
  blinkEnabled = true;
  StartRoutine(Blink());
}

Engine::Routine FendrixLightBlinking::Blink() {
  while (blinkEnabled) {
    if (Engine::Image* light = image.Get()) light->SetEnabled(!light->enabled());
    co_await Engine::Seconds(blinkTime);
  }
}

}  // namespace Poker::Fendrix
