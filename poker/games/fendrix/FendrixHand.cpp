/*
 * Holds a won spin until the player, or a timeout, starts it, and then passes it to the dealer
 * once. ActivateSpinButtons shows the buttons and starts WaitForTap; the tap, the timeout, the
 * button's click and the play bar's message all end in SpinButtonPressed. There waitingForSpin
 * lets the first of them through and turns the rest away.
 */
#include "poker/games/fendrix/FendrixHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/fendrix/FendrixDealingSystem.h"
#include "poker/games/fendrix/FendrixFlashButton.h"
#include "poker/games/fendrix/FendrixPlayScreen.h"

namespace Poker::Fendrix {

namespace {
using P = Common::Core::PublicMessengerMessageType;

void SetShown(Engine::Button* button, bool shown) {
  if (button != nullptr) button->gameObject()->SetActive(shown);
}
}  // namespace

void FendrixHand::Start() {
  Hand::Start();
  if (Engine::Button* button = spinButton.Get()) {
    spinFlasher = button->gameObject()->GetComponent<FendrixFlashButton>();
    button->onClick.AddListener([this] { SpinButtonPressed(true); });
  }
  // Besides hiding the buttons, this looks up the play bar's button, which ActivateSpinButtons
  // later reads from the field without a lookup of its own.
  DeactivateSpinButtons();
}

void FendrixHand::Wire(bool add) {
  WirePublic<P::FendrixSpinButtonClicked>(add, {this, [this](const bool& b) { SpinButtonPressed(b); }});
}

void FendrixHand::OnEnable() {
  Hand::OnEnable();
  Wire(true);
}

void FendrixHand::OnDisable() {
  Hand::OnDisable();
  Wire(false);
}

Engine::Button* FendrixHand::GetPlayBarSpinButton() {
  // While the screen cannot be found the field stays empty, and the next call tries again.
  if (!playBarSpinButton) {
    if (FendrixPlayScreen* screen = FendrixPlayScreen::Instance()) playBarSpinButton = screen->spinButton;
  }
  return playBarSpinButton.Get();
}

void FendrixHand::ActivateSpinButtons() {
  SetShown(spinButton.Get(), true);
  SetShown(playBarSpinButton.Get(), true);
  if (FendrixFlashButton* flasher = spinFlasher.Get()) flasher->StartBlinking(playBarSpinButton.Get());
  waitingForSpin = true;
  // Keeps a hand from running two waits if it is activated again.
  if (tapWait_) StopRoutine(tapWait_);
  tapWait_ = StartRoutine(WaitForTap());
}

void FendrixHand::DeactivateSpinButtons() {
  SetShown(spinButton.Get(), false);
  SetShown(GetPlayBarSpinButton(), false);
  waitingForSpin = false;
}

Engine::Routine FendrixHand::WaitForTap() {
  // The hand's own button stays in view, but only the tap on the screen counts.
  if (Engine::Button* button = spinButton.Get()) button->interactable = false;
  float countdown = kTapWaitSeconds;
  while (true) {
    // Tested before the first wait for a frame, so a press in the frame in which the routine
    // begins already counts.
    if (Engine::Input::primary().pressedThisFrame || countdown <= 0) break;
    countdown -= Engine::Time::deltaTime();
    co_await Engine::NextFrame();
  }
  // The routine is about to end by itself; with the handle cleared, SpinButtonPressed does not try
  // to stop the routine it is called from.
  tapWait_ = {};
  SpinButtonPressed(true);
}

void FendrixHand::SpinButtonPressed(bool) {
  // The play bar's message reaches every enabled hand, and only the one with a spin pending may
  // act on it.
  if (!waitingForSpin) return;
  if (FendrixFlashButton* flasher = spinFlasher.Get()) flasher->StopBlinking();
  // Clears waitingForSpin before the dealer is called, so a second trigger finds nothing to start.
  DeactivateSpinButtons();
  // One wait per pending spin: a spin started by the play bar's button ends this one's wait too.
  if (tapWait_) {
    StopRoutine(tapWait_);
    tapWait_ = {};
  }
  if (FendrixDealingSystem* dealer = FendrixDealingSystem::GetInstance()) dealer->SpinPressed();
}

}  // namespace Poker::Fendrix
