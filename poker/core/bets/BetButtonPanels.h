#pragma once
// The bet panels of the other bet-model kinds (the hand models' panel is BasicBetHandBettingSystemInterface-
// Behaviour):
//   NoSplitBettingSystemInterfaceBehaviour          Bet One, Bet All Hands, Bet Max, for any kind of model;
//   SplitBettingSystemInterfaceBehaviour            the same three (each optional), for SplitBet models only;
//   BasicBetLineHandBettingSystemInterfaceBehaviour Select Lines, Select Hands, Bet Per Line, Bet Max, for
//                                                   Lines_Hands_Bet models.
// Usability after every TestBetButtons, with the maximum hands of the round and the full hand bet (maximum plus
// bonus): Bet One with any credit, Bet All Hands with one credit per hand, Bet Max with every hand at the full
// bet (line Bet Max: every line of every hand).
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/bets/BettingSystemInterfaceBehaviour.h"

namespace Poker {

class NoSplitBettingSystemInterfaceBehaviour : public BettingSystemInterfaceBehaviour {
 public:
  Engine::Ref<Engine::Button> betOneButton, betAllHandsButton, betMaxButton;  // set in the scene
  bool BetOneButtonState = false, BetAllButtonState = false, BetMaxButtonState = false;

  void ConnectBetButtons() override;
  bool TestBetButtons() override;
  void DisableAllControls() override;
  void StoreAllControls() override;
  void RestoreAllControls() override;
  void ActivateAllBetButtons(float ignored) override;
  void DeactivateAllBetButtons(float ignored) override { (void)ignored, DisableAllControls(); }
  std::vector<BetControl> Controls() const override {
    return {BetControl::BetOne, BetControl::BetAllHands, BetControl::BetMax};
  }
  void TakeControl(BetControl control, Engine::Button* button, Engine::Text* label) override;

 protected:
  // Whether this panel connects to and sets the buttons of the model.
  virtual bool Serves(BettingSystem& bets) { return (void)bets, true; }
};

class SplitBettingSystemInterfaceBehaviour : public NoSplitBettingSystemInterfaceBehaviour {
 protected:
  bool Serves(BettingSystem& bets) override { return bets.GetBetSystemType() == BetSystemType::SplitBet; }
};

class BasicBetLineHandBettingSystemInterfaceBehaviour : public BettingSystemInterfaceBehaviour {
 public:
  Engine::Ref<Engine::Button> SelectLinesButton;  // set in the scene
  Engine::Ref<Engine::Text> SelectLinesLabel;
  Engine::Ref<Engine::Button> SelectHandsButton;  // optional
  Engine::Ref<Engine::Text> SelectHandsLabel;     // optional
  Engine::Ref<Engine::Button> BetPerLineButton;
  Engine::Ref<Engine::Text> BetPerLineLabel;
  Engine::Ref<Engine::Button> BetMaxButton;  // optional
  bool SelectLinesButtonState = false, SelectHandsButtonState = false, BetPerHandButtonState = false,
       BetMaxButtonState = false;

  void ConnectBetButtons() override;
  bool TestBetButtons() override;
  void DisableAllControls() override;
  void StoreAllControls() override;
  void RestoreAllControls() override;
  void ActivateAllBetButtons(float ignored) override;
  void DeactivateAllBetButtons(float ignored) override { (void)ignored, DisableAllControls(); }
  std::vector<BetControl> Controls() const override {
    return {BetControl::SelectLines, BetControl::SelectHands, BetControl::BetPerLine, BetControl::BetMax};
  }
  void TakeControl(BetControl control, Engine::Button* button, Engine::Text* label) override;
};

}  // namespace Poker
