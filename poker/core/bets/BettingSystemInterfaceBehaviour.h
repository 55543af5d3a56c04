#pragma once
// BettingSystemInterfaceBehaviour: the bet-button panel of a poker game. Before the first frame it hands its
// buttons and labels to the shared bet model (ConnectBetButtons); after every change of credits or bet
// (TestBetButtons) it decides which buttons are usable and whether Deal may be used; it stores and disables its
// buttons while the round is paused. The concrete panels serve the bet-model kinds.
//
// Bus contract (while enabled, in-game): TestBetButtons -> TestBetButtons, then CreditsAreInsufficient with the
// opposite of its answer (outside waiting-for-deal the answer is false); PauseMainScreen -> StoreAllControls and
// DisableAllControls; UnpauseMainScreen -> RestoreAllControls; ActivateAllBetButtons -> ActivateAllBetButtons.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/bets/BetControl.h"

namespace Poker {

class BettingSystemInterfaceBehaviour : public Engine::Behaviour {
 public:
  // ---- virtual operations, in slot order (3 and 4 are the enable and disable handlers)
  virtual void ConnectBetButtons() = 0;
  // Sets the buttons for the credits; answers whether the credits cover the round's total bet.
  virtual bool TestBetButtons() = 0;
  virtual void DisableAllControls() = 0;
  virtual void StoreAllControls() = 0;
  virtual void RestoreAllControls() = 0;
  virtual void ActivateAllBetButtons(float ignored) = 0;
  virtual void DeactivateAllBetButtons(float ignored) = 0;

  // ---- what a table builder asks of the panel (after the slots above)
  // The panel's bet buttons, left to right as the player reads them; none by default.
  virtual std::vector<BetControl> Controls() const { return {}; }
  // Takes a button the builder made for one of Controls(), with its counter label (null for a plain button).
  virtual void TakeControl(BetControl control, Engine::Button* button, Engine::Text* label) {
    (void)control, (void)button, (void)label;
  }

 protected:
  void Start() override { ConnectBetButtons(); }
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  // The credits as the panels test them: below 1 they count as 0.
  static int CountedCredits();
  // The common tail of every panel's test: CreditsAreZero, the Deal button's state, the answer.
  static bool ReportDealButton(bool creditsCountAsZero);
  static void SetUsable(Engine::Button* button, bool usable) {
    if (button != nullptr) button->interactable = usable;
  }
  static bool Usable(const Engine::Button* button) { return button != nullptr && button->interactable; }

 private:
  void Listen(bool add);
};

}  // namespace Poker
