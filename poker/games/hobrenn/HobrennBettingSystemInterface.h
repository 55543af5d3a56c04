#pragma once
// HobrennBettingSystemInterface: the rack game's bet panel: Select Hands, Select Hands 10, Bet Per Hand and Bet
// Max. The three counter buttons are usable with any credit, Bet Max only when the credits cover every hand at
// the maximum plus the bonus; while the backend has not answered the posted round none of them comes back on.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/bets/BasicBetHandBettingSystemInterfaceBehaviour.h"

namespace Poker::Hobrenn {

class HobrennBettingSystemInterface : public BasicBetHandBettingSystemInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> selectHands10Button;

  bool SelectHands10ButtonState = false;

  // ---- overrides, in slot order
  void ConnectBetButtons() override;
  bool TestBetButtons() override;
  void DisableAllControls() override;
  void StoreAllControls() override;
  void RestoreAllControls() override;
  void ActivateAllBetButtons(float ignored) override;
  void DeactivateAllBetButtons(float ignored) override { (void)ignored, DisableAllControls(); }

  std::vector<BetControl> Controls() const override {
    return {BetControl::SelectHands, BetControl::SelectHands10, BetControl::BetPerHand, BetControl::BetMax};
  }
  void TakeControl(BetControl control, Engine::Button* button, Engine::Text* label) override;
  // Bet Max stays off once pressed until the next test of the buttons.
  void DisableBetMax() { SetUsable(betMaxButton.Get(), false); }
};

}  // namespace Poker::Hobrenn
