/*
 * Blinks the badge by toggling its image from an endless routine.
 */
#include "poker/games/delvoni/DelvoniMultiplierFlash.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Poker::Delvoni {

void DelvoniMultiplierFlash::FlashMultiplier() {
  auto* image = gameObject()->GetComponent<Engine::Image>();
  if (image != nullptr) image->SetEnabled(false);
  // A second routine would toggle the image too and spoil the rhythm. With 0.5 seconds the image
  // is off at 0, on at 0.5 and off at 1.
  StopRoutine(flashing_);
  flashing_ = StartRoutine(Flash());
}

bool DelvoniMultiplierFlash::IsLit() const {
  const auto* image = gameObject()->GetComponent<Engine::Image>();
  return image != nullptr && image->enabled();
}

Engine::Routine DelvoniMultiplierFlash::Flash() {
  while (true) {
    co_await Engine::Seconds(timeToFlash);
    if (auto* image = gameObject()->GetComponent<Engine::Image>()) image->SetEnabled(!image->enabled());
  }
}

}  // namespace Poker::Delvoni
