/*
 * Blinks a graphic by toggling its enabled flag from a routine that StartFlash launches and
 * StopFlash ends; running_ tells whether flash_ still names a live routine.
 */
#include "poker/games/yorrel/YorrelHandWinFlash.h"

#include "engine/core/GameObject.h"

namespace Poker::Yorrel {

Engine::Graphic* YorrelHandWinFlash::Target() {
  if (!flashRenderer) flashRenderer = gameObject()->GetComponent<Engine::Graphic>();
  if (!flashText) flashText = gameObject()->GetComponent<Engine::Text>();
  if (Engine::Graphic* graphic = flashRenderer.Get()) return graphic;
  return flashText.Get();
}

void YorrelHandWinFlash::StartFlash() {
  if (Engine::Graphic* target = Target()) target->SetEnabled(true);
  // A repeated start ends the earlier routine first, since two would both toggle the same target.
  StopFlash();
  running_ = true;
  flash_ = StartRoutine(Flash());
}

void YorrelHandWinFlash::StopFlash() {
  if (running_) StopRoutine(flash_);
  running_ = false;
}

Engine::Routine YorrelHandWinFlash::Flash() {
  while (true) {
    co_await Engine::Seconds(flashTime);
    if (Engine::Graphic* target = Target()) target->SetEnabled(!target->enabled());
  }
}

}  // namespace Poker::Yorrel
