#pragma once
// The cabinet's betting: a Bet One button that cycles the one hand's stake 1, 2 .. the maximum, 1 .. and never
// deals (reaching the maximum switches the hold-advice light on instead), and a Bet Max button that bets the
// maximum and deals at once.
//
//   SH_SplitBetBettingSystem                 the bet model: the split model with its own Bet One; Bet Max,
//                                            clearing the bets, the bet queries and the initial bet are the split
//                                            model's.
//   SH_SplitBettingSystemInterfaceBehaviour  the panel of the two buttons; either may be absent from a scene.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/bets/BettingSystemInterfaceBehaviour.h"
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Ostrel {

class SH_SplitBetBettingSystem : public SplitBetBettingSystem {
 public:
  // The first press of a round clears the bet and bets one coin; later presses add a coin up to the maximum
  // (which lights the hold advice), then bonus coins where the game has them, then start again at one coin.
  void BetOneClicked() override;
  // One step: a coin on the first hand with the lowest bet, else the bonus coins (hand by hand or all at once).
  // Never deals and does not raise the bet-changed event.
  void BetOne() override;
  // The split model's initial bet without marking the round's bet as pressed, so the cabinet's first press
  // starts the cycle at one coin in the first round as in every other.
  void SetInitialBet() override { ShowInitialBet(); }

  // ---- own virtual operation
  virtual void PlayAudioBasedOnBet();
};

class SH_SplitBettingSystemInterfaceBehaviour : public BettingSystemInterfaceBehaviour {
 public:
  Engine::Ref<Engine::Button> betOneButton;  // set in the scene; may be absent
  Engine::Ref<Engine::Button> betMaxButton;
  bool BetOneButtonState = false;
  bool BetMaxButtonState = false;

  void ConnectBetButtons() override;
  bool TestBetButtons() override;
  void DisableAllControls() override;
  void StoreAllControls() override;
  void RestoreAllControls() override;
  void ActivateAllBetButtons(float ignored) override;
  void DeactivateAllBetButtons(float ignored) override;
  std::vector<BetControl> Controls() const override { return {BetControl::BetOne, BetControl::BetMax}; }
  void TakeControl(BetControl control, Engine::Button* button, Engine::Text* label) override;
};

}  // namespace Poker::Ostrel
