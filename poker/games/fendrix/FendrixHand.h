#pragma once
// FendrixHand: a hand of the wheel-bonus game, with the spin buttons of a won spin. When its four of a kind wins
// a spin (the dealer's ActivateSpinButtons) the hand's own spin button and the play bar's light up and blink, and
// the hand waits for the player: a press of the primary pointer anywhere on the screen (the hand's own button is
// made non-interactive, only the screen tap counts), the play bar's button (FendrixSpinButtonClicked), or 120 s
// without input start the spin (SpinButtonPressed, once: later calls find no spin waiting).
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "poker/core/dealing/Hand.h"

namespace Poker::Fendrix {

class FendrixFlashButton;

class FendrixHand : public Hand {
 public:
  static constexpr float kTapWaitSeconds = 120;

  // ---- set in the scene
  Engine::Ref<Engine::Button> spinButton;  // optional

  // ---- state
  Engine::Ref<FendrixFlashButton> spinFlasher;  // the blinking on spinButton, found at start
  bool waitingForSpin = false;
  Engine::Ref<Engine::Button> playBarSpinButton;  // the play screen's, looked up when first needed

  void ActivateSpinButtons();
  void DeactivateSpinButtons();
  void SpinButtonPressed(bool ignored);
  void ShowSpinButton() { ActivateSpinButtons(); }
  Engine::Button* GetPlayBarSpinButton();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine WaitForTap();
  void Wire(bool add);
  Engine::RoutineHandle tapWait_;
};

}  // namespace Poker::Fendrix
