#pragma once
// PollandyBettingSystemInterface: the panel of the six-card game's three bet buttons (Bet One, Bet All Hands,
// Bet Max). It hands them to the bet model when it starts, re-checks them against the credits (TestBetButtons),
// stores and disables them while the round is paused, and makes them usable again once a round is over and its
// post answered (during a draw it waits, checking every 0.1 s, for the round to be back at waiting for the deal).
//
// TestBetButtons, waiting for the deal only: Bet All Hands needs one credit per hand; Bet Max the full bet (the
// maximum and the bonus) on every hand, and a panel that disabled its buttons never re-enables Bet Max here; with
// credits below the total bet the bet falls back to one credit on hand 0; no credits disable Deal.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/bets/BettingSystemInterfaceBehaviour.h"

namespace Poker::Pollandy {

class PollandyBettingSystemInterface : public BettingSystemInterfaceBehaviour {
 public:
  static constexpr float kActivateRecheckSeconds = 0.1f;

  // ---- set in the scene
  Engine::Ref<Engine::Button> betAllHandsButton, betMaxButton, betOneButton;

  // ---- state
  bool BetOneButtonState = false, BetAllButtonState = false, BetMaxButtonState = false;
  // Whether the panel's buttons are in play: they are from the start (built usable), so credits that arrive on a
  // table opened with none turn Bet Max on; only the panel's own disabling (a paused round, a post awaited) holds
  // it off until the buttons are activated again.
  bool btnsInteractable = true;

  // ---- overrides, in slot order
  void ConnectBetButtons() override;
  bool TestBetButtons() override;
  void DisableAllControls() override;
  void StoreAllControls() override;
  void RestoreAllControls() override;
  void ActivateAllBetButtons(float ignored) override;
  void DeactivateAllBetButtons(float ignored) override;
  std::vector<BetControl> Controls() const override {
    return {BetControl::BetOne, BetControl::BetAllHands, BetControl::BetMax};
  }
  void TakeControl(BetControl control, Engine::Button* button, Engine::Text* label) override;

 private:
  Engine::Routine WaitForActivateBetButtons();
  void SetAll(bool usable);
};

}  // namespace Poker::Pollandy
