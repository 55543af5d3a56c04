#pragma once
// BasicBetHandBettingSystemInterfaceBehaviour: the bet panel of the hand models (Hands_Bet): Select Hands, Bet Per
// Hand and Bet Max with their counter labels. Select Hands and Bet Per Hand are usable with any credits (Select
// Hands not while the bet per hand is raised, with disableSelectHandsOnBetUp); Bet Max only when the credits
// cover every hand at the maximum plus the bonus.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/bets/BettingSystemInterfaceBehaviour.h"

namespace Poker {

class BasicBetHandBettingSystemInterfaceBehaviour : public BettingSystemInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> selectHandsButton;
  Engine::Ref<Engine::Text> selectHandsLabel;
  Engine::Ref<Engine::Button> betPerHandButton;
  Engine::Ref<Engine::Text> betPerHandLabel;
  Engine::Ref<Engine::Button> betMaxButton;
  bool disableSelectHandsOnBetUp = true;

  bool SelectHandsButtonState = false;
  bool BetPerHandButtonState = false;
  bool BetMaxButtonState = false;

  void ConnectBetButtons() override;
  bool TestBetButtons() override;
  void DisableAllControls() override;
  void StoreAllControls() override;
  void RestoreAllControls() override;
  void ActivateAllBetButtons(float ignored) override;
  void DeactivateAllBetButtons(float ignored) override { (void)ignored, DisableAllControls(); }
  std::vector<BetControl> Controls() const override {
    return {BetControl::SelectHands, BetControl::BetPerHand, BetControl::BetMax};
  }
  void TakeControl(BetControl control, Engine::Button* button, Engine::Text* label) override;

  // What Bet Max costs each hand: the maximum bet plus the bonus coins; a variant that sells more coins per hand
  // (a multiplier coin) adds them, so Bet Max is usable only when every coin is covered.
  virtual int BetMaxCoinsPerHand();
};

}  // namespace Poker
