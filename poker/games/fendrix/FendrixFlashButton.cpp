/*
 * Alternates two looks on a pair of buttons and a screen prompt from a timed routine.
 * StartBlinking sets the resting look and starts Blink, which calls swapImages after each wait;
 * Blinking holds the look that the next swap applies, and BlinkEnabled keeps the loop going.
 */
#include "poker/games/fendrix/FendrixFlashButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "poker/games/fendrix/FendrixAudioManager.h"
#include "poker/games/fendrix/FendrixPlayScreen.h"

namespace Poker::Fendrix {

namespace {
void Tint(const Engine::Ref<Engine::Button>& button, Engine::Color color) {
  if (Engine::Button* b = button.Get()) {
    if (Engine::Image* image = b->image()) image->color = color;
  }
}
}  // namespace

void FendrixFlashButton::Start() { thisButton = gameObject()->GetComponent<Engine::Button>(); }

void FendrixFlashButton::StartBlinking(Engine::Button* partner) {
  // Covers a call that comes before Start has found the button.
  if (!thisButton) thisButton = gameObject()->GetComponent<Engine::Button>();
  SpinButton = partner;
  Tint(thisButton, Engine::Color::white());
  Tint(SpinButton, Engine::Color::white());
  // The first swap then gives the grey look: with a flashTime of 1, grey after one second and
  // white after two.
  Blinking = true;
  BlinkEnabled = true;
  if (FendrixPlayScreen* screen = FendrixPlayScreen::Instance()) screen->ActivatePressToSpin(true);
  StartRoutine(Blink());
}

void FendrixFlashButton::StopBlinking() {
  // Makes the swap still to come choose the resting look, whichever phase was showing.
  Blinking = false;
  BlinkEnabled = false;
  if (FendrixPlayScreen* screen = FendrixPlayScreen::Instance()) screen->ActivatePressToSpin(false);
}

Engine::Routine FendrixFlashButton::Blink() {
  while (BlinkEnabled) {
    co_await Engine::Seconds(flashTime);
    swapImages();
  }
}

void FendrixFlashButton::swapImages() {
  if (blinkSound) {
    if (FendrixAudioManager* audio = FendrixAudioManager::Instance()) audio->PlayClip(blinkSound);
  }
  Tint(thisButton, Blinking ? kGrey : Engine::Color::white());
  // The partner is hidden by an alpha of 0; its object stays active.
  Tint(SpinButton, Blinking ? Engine::Color(1, 1, 1, 0) : Engine::Color::white());
  if (FendrixPlayScreen* screen = FendrixPlayScreen::Instance()) screen->SetPressToSpinAlpha(!Blinking);
  Blinking = !Blinking;
}

}  // namespace Poker::Fendrix
