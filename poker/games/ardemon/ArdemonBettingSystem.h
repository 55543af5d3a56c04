#pragma once
// ArdemonBettingSystem: a bet and a bonus bet per hand, built by three ladders (Bet One, Bet All Hands, Bet Max).
// The wheel bonus is armed only while every hand carries the maximum and the bonus bet; the model reports each
// change of that flag to the bonus manager (SetHasBetMax). Bets fill from hand 0 upward, so the last hand's bet
// tells how far the bet has grown, and the bets carry over into the next round.
//
// ArdemonBettingSystemInterface: the shared three-button panel with the game's own credit check, which enables the
// buttons by the credits and falls back to one credit on hand 0 when the credits no longer cover the bet; while a
// posted round awaits the server its buttons stay off.
//
// Bet Max is offered and taken only when the credits cover what it places: the maximum and the bonus bet on every
// hand (a Bet Max that the credits cover only without the bonus would start a deal the credits cannot pay).
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/bets/BetButtonPanels.h"
#include "poker/core/bets/BettingSystem.h"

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

class ArdemonBettingSystemInterface : public NoSplitBettingSystemInterfaceBehaviour {
 public:
  bool TestBetButtons() override;
  void ActivateAllBetButtons(float ignored) override;
};

}  // namespace Poker::Ardemon
