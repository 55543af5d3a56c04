/*
 * Drives three displays that alternate between two looks. The sign runs a routine that waits
 * flashTime between swaps, while the spin light and the bet reminder compare clock times in
 * Update. The sign's mode lives in its fields, so StartBlinking can change it while the routine is
 * already running.
 */
#include "poker/games/kordessa/KordessaPrompts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/kordessa/KordessaSplitBettingSystem.h"

namespace Poker::Kordessa {

namespace {
void Play(const Engine::AudioClip& clip) {
  if (!clip) return;
  if (auto* audio = Common::Core::Audio::AudioManagerBehaviour::Instance()) audio->PlayClip(clip);
}
}  // namespace

// ================================================================ KordessaFlashingImage

void KordessaFlashingImage::Awake() {
  if (!thisImage) thisImage = gameObject()->GetComponent<Engine::Image>();
  StartBlinking(false, true);
}

void KordessaFlashingImage::StartBlinking(bool isVisible, bool all) {
  if (Engine::Image* image = thisImage.Get()) {
    image->sprite = blinkOffStateSprite;
    image->SetEnabled(isVisible);
  }
  // Starting from the off picture with blinking true makes the next swap show the lit face, the
  // all-segments one if allMode is set.
  blinking = true;
  allMode = all;
  blinkEnabled = true;
  StartRoutine(Blink());
}

void KordessaFlashingImage::StopBlinking() {
  blinking = false;
  blinkEnabled = false;
}

void KordessaFlashingImage::swapImages() {
  if (Engine::Image* image = thisImage.Get()) {
    image->sprite = blinking ? (allMode ? blinkAllStateSprite : blinkStateSprite) : blinkOffStateSprite;
  }
  Play(flashClip);
  blinking = !blinking;
}

Engine::Routine KordessaFlashingImage::Blink() {
  if (blinkCoroutineStates > 0) co_return;  // one routine swaps at a time; the running one takes the new mode
  ++blinkCoroutineStates;
  while (blinkEnabled) {
    co_await Engine::Seconds(flashTime);
    // StopBlinking may have been called during the wait; without this second test one more swap
    // and sound would follow.
    if (!blinkEnabled) break;
    swapImages();
  }
  --blinkCoroutineStates;
}

// ================================================================ KordessaSpinButtonFlash

void KordessaSpinButtonFlash::Awake() {
  if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<Engine::Image>();
}

void KordessaSpinButtonFlash::Update() {
  const float now = Engine::Time::time();
  if (now - lastTime < flashTime) return;
  SwapImages();
  lastTime = now;
}

void KordessaSpinButtonFlash::SwapImages() {
  if (Engine::Image* image = spriteRenderer.Get()) image->sprite = isBlinking ? offSprite : onSprite;
  // isBlinking still holds the old phase here, so the beep sounds when the light goes on and not
  // when it goes off.
  if (!isBlinking) Play(beepSound);
  isBlinking = !isBlinking;
}

// ================================================================ KordessaBetMaxPrompt

void KordessaBetMaxPrompt::Start() {
  startTime = Engine::Time::time();
  currentState = GameStateType::None;
  if (!image) image = gameObject()->GetComponent<Engine::Image>();
  if (!betSystem) betSystem = KordessaSplitBettingSystem::Instance();
}

void KordessaBetMaxPrompt::Update() {
  const KordessaSplitBettingSystem* bets = betSystem.Get();
  if (bets != nullptr && bets->getBonusAmount() > 0) {
    Show(false);
    return;
  }
  const float now = Engine::Time::time();
  const GameStateType state = GameStateManagerBehaviour::GetState();
  // Entering BlinkState restarts the cycle, so the reminder shows at once instead of joining in
  // the dark half.
  if (state == BlinkState && currentState != BlinkState) startTime = now;
  currentState = state;
  // With blinkLength 1 the prompt is lit from 0 to 1 s and dark from 1 to 2 s, when startTime
  // moves up and the next cycle begins.
  if (now - startTime >= 2 * blinkLength) startTime = now;
  Show(now - startTime < blinkLength && state == BlinkState);
}

void KordessaBetMaxPrompt::Show(bool shown) {
  if (Engine::Image* picture = image.Get()) picture->SetEnabled(shown);
  if (Engine::Text* words = label.Get()) words->SetEnabled(shown);
}

}  // namespace Poker::Kordessa
