/*
 * Blinks a bet marker with an endless routine that swaps its sprite between two names until
 * StopFlash cancels it.
 */
#include "poker/games/yorrel/YorrelDeluxeBetIndicatorFlash.h"

#include "engine/core/GameObject.h"

namespace Poker::Yorrel {

void YorrelDeluxeBetIndicatorFlash::Awake() {
  betIndicator = gameObject()->GetComponent<Engine::Image>();
  if (Engine::Image* image = betIndicator.Get()) originalSprite = image->sprite.name;
  if (flashSprite.empty()) flashSprite = originalSprite;
}

void YorrelDeluxeBetIndicatorFlash::StartFlash() {
  // A restart ends the running routine first, so two of them never swap the sprite against each
  // other.
  StopFlash();
  running_ = true;
  flash_ = StartRoutine(Flash());
}

void YorrelDeluxeBetIndicatorFlash::StopFlash() {
  if (running_) StopRoutine(flash_);
  running_ = false;
  // The routine can be cut while flashSprite shows, so the marker's own sprite is put back here.
  if (Engine::Image* image = betIndicator.Get()) image->SetSprite(originalSprite);
}

Engine::Routine YorrelDeluxeBetIndicatorFlash::Flash() {
  while (true) {
    if (Engine::Image* image = betIndicator.Get()) image->SetSprite(flashSprite);
    co_await Engine::Seconds(kStepSeconds);
    if (Engine::Image* image = betIndicator.Get()) image->SetSprite(originalSprite);
    co_await Engine::Seconds(kStepSeconds);
  }
}

}  // namespace Poker::Yorrel
