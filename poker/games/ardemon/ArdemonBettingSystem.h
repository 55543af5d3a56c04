#pragma once
// ArdemonBettingSystem: a bet and a bonus bet per hand, built by three ladders (Bet One, Bet All Hands, Bet Max).
// The wheel bonus is armed only while every hand carries the maximum and the bonus bet; the model reports each
// change of that flag to the bonus manager (SetHasBetMax). Bets fill from hand 0 upward, so the last hand's bet
// tells how far the bet has grown, and the bets carry over into the next round.
//
// ArdemonBettingSystemInterface: the panel that owns the three buttons, enables them by the credits and falls back
// to one credit on hand 0 when the credits no longer cover the bet.
//
// Bet Max is offered and taken only when the credits cover what it places: the maximum and the bonus bet on every
// hand (a Bet Max that the credits cover only without the bonus would start a deal the credits cannot pay).
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/bets/BettingSystemInterfaceBehaviour.h"

namespace Poker::Ardemon {

class ArdemonBonusManager;

class ArdemonBettingSystem : public BettingSystem {
 public:
  Engine::Ref<Engine::Button> betAllHandsButton;
  Engine::Ref<Engine::Button> betMaxButton;
  Engine::Ref<Engine::Button> betOneButton;
  Engine::Ref<ArdemonBonusManager> bonusManager;  // set in the scene
  std::vector<int32_t> Bets;
  std::vector<int32_t> BonusBets;
  bool isCurrentlyBetMax = false;

  BetSystemType GetBetSystemType() override { return BetSystemType::Hands_Bet; }
  void CreateInstance() override;
  void SetNumberOfHandsAvailable(int count) override;
  int GetCurrentBet(int hand) override;
  int GetCurrentBetIncludingBonus(int hand) override;
  using BettingSystem::GetCurrentBet;
  using BettingSystem::GetCurrentBetIncludingBonus;
  void SetInitialBet() override;
  int GetVirtualHands() override { return CountBetHands(); }
  void AnnounceHandsBet(float ignored) override;
  int GetHandsBet() override { return CountBetHands(); }
  void BetAllHandsButtonAnnounced(Engine::Button* button) override;
  void BetOneButtonAnnounced(Engine::Button* button) override;
  void BetMaxButtonAnnounced(Engine::Button* button) override;

  // ================================================================ own virtual operations, in slot order
  virtual void BetOneClicked();
  virtual void BetAllHandsClicked();
  virtual void BetMaxClicked();
  virtual void ZeroBet();
  virtual void BetOne();
  virtual void BetMax();
  virtual void BetAllHands();

  void SetHasBetMax(bool hasBetMax);
  static ArdemonBettingSystem* GetInstance();

 private:
  int CountBetHands() const;
  int LastBet() const { return Bets.empty() ? 0 : Bets.back(); }
  int LastBonus() const { return BonusBets.empty() ? 0 : BonusBets.back(); }
  // The bonus step of the ladders: every hand at the maximum takes the bonus bet, which arms the wheel.
  void AddBonusToEveryHand();
};

class ArdemonBettingSystemInterface : public BettingSystemInterfaceBehaviour {
 public:
  Engine::Ref<Engine::Button> betAllHandsButton, betMaxButton, betOneButton;  // set in the scene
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
};

}  // namespace Poker::Ardemon
