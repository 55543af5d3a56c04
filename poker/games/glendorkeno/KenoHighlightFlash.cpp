/*
 * Blinks an image from an endless routine that starts whenever the object is enabled. SetActive
 * switches both the image and the whole object, and isActive keeps the routine from lighting an
 * image that is switched off.
 */
#include "poker/games/glendorkeno/KenoHighlightFlash.h"

#include "engine/core/GameObject.h"

namespace Poker::GlendorKeno {

void KenoHighlightFlash::Awake() {
  if (!image) image = gameObject()->GetComponent<Engine::Image>();
  if (Engine::Image* own = image.Get()) own->SetEnabled(false);
}

void KenoHighlightFlash::OnEnable() { StartRoutine(Flash()); }

Engine::Routine KenoHighlightFlash::Flash() {
  while (true) {
    // The wait comes before the flip, so at the default 0.3 a newly woken highlight stays lit for
    // 0.3 seconds before it first goes dark.
    co_await Engine::Seconds(interval);
    flashState = !flashState;
    if (Engine::Image* own = image.Get(); own != nullptr && isActive) own->SetEnabled(flashState);
  }
}

void KenoHighlightFlash::SetActive(bool on) {
  isActive = on;
  if (on) {
    gameObject()->SetActive(true);  // wakes a flash that has never been lit, which hides its image
    flashState = true;
    // Has to follow the activation above, because a first Awake would hide the image again.
    if (Engine::Image* own = image.Get()) own->SetEnabled(true);
    return;
  }
  if (Engine::Image* own = image.Get()) own->SetEnabled(false);
  gameObject()->SetActive(false);
}

bool KenoHighlightFlash::ImageShown() const {
  const Engine::Image* own = image.Get();
  return own != nullptr && own->enabled() && gameObject()->activeInHierarchy();
}

}  // namespace Poker::GlendorKeno
