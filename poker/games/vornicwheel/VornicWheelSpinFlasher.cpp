/*
 * Switches the badge's animation and the screen's press-to-spin prompt through one helper, so both
 * turn on and off together; either is skipped if its object is absent, and the partner button is
 * ignored.
 */
#include "poker/games/vornicwheel/VornicWheelSpinFlasher.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "poker/games/vornicwheel/VornicWheelPlayScreen.h"

namespace Poker::VornicWheel {

void VornicWheelSpinFlasher::Animate(bool on) {
  if (auto* animator = gameObject()->GetComponent<Engine::Animator>()) animator->SetBool("Animating", on);
  if (VornicWheelPlayScreen* screen = VornicWheelPlayScreen::GetInstance()) screen->ActivatePressToSpin(on);
}

void VornicWheelSpinFlasher::StartBlinking(Engine::Button*) { Animate(true); }
void VornicWheelSpinFlasher::StopBlinking() { Animate(false); }

}  // namespace Poker::VornicWheel
