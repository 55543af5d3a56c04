#pragma once
// FennochBettingSystem: the animal-bank game's bet model (Hands_Bet): every hand carries its own bet of 0 up to
// MaximumBetPerHand, plus a bonus bet added only when every hand is at the maximum. Reaching that full bet arms the
// banks (FennochBonusManager::SetBetMax); any other bet disarms them. The bets carry over from round to round.
//
// Bet One: 1/0/0, 1/1/0, 1/1/1, then all hands up together to 5/5/5, then the bonus bets (armed), then 1/0/0 again
// (disarmed). Bet All Hands: 1/1/1, then all up by one; at 5/5/5 it adds the bonus bets and arms, pressed again it
// clears and starts at 1/1/1. Bet Max: the full bet, armed, and the round deals at once when the credits cover
// MaximumBetPerHand x the hands; short of them it still arms the banks only when it placed the full bet.
//
// FennochBettingSystemInterface: the panel of Bet One, Bet All Hands and Bet Max. Its credit check cuts a bet the
// credits no longer cover back to one credit on hand 0; Bet One stays usable when the other two lack credits.
#include <vector>

#include "engine/core/Ref.h"
#include "poker/core/bets/BetButtonPanels.h"
#include "poker/core/bets/BettingSystem.h"

namespace Poker::Fennoch {

class FennochBonusManager;

class FennochBettingSystem : public BettingSystem {
 public:
  Engine::Ref<Engine::Button> betAllHandsButton, betMaxButton, betOneButton;
  Engine::Ref<FennochBonusManager> bonusManager;  // set in the scene
  std::vector<int> Bets;
  std::vector<int> BonusBets;
  bool isCurrentlyBetMax = false;

  BetSystemType GetBetSystemType() override { return BetSystemType::Hands_Bet; }
  void CreateInstance() override;
  void SetNumberOfHandsAvailable(int iNum) override;
  int GetCurrentBet(int iHand) override;
  int GetCurrentBetIncludingBonus(int iHand) override;
  using BettingSystem::GetCurrentBet;
  using BettingSystem::GetCurrentBetIncludingBonus;
  void SetInitialBet() override;
  int GetVirtualHands() override { return CountBetHands(); }
  void AnnounceHandsBet(float ignored) override;
  int GetHandsBet() override { return CountBetHands(); }
  void BetAllHandsButtonAnnounced(Engine::Button* button) override;
  void BetOneButtonAnnounced(Engine::Button* button) override;
  void BetMaxButtonAnnounced(Engine::Button* button) override;
  // Deal only (the engine's version also switches the hold-advice light on).
  void OnAutoDeal(float ignored) override;

  // ---- own virtual operations, in slot order
  virtual void BetOneClicked();
  virtual void BetAllHandsClicked();
  virtual void BetMaxClicked();
  virtual void ZeroBet();
  virtual void BetOne();
  virtual void BetMax();
  virtual void BetAllHands();

  void SetHasBetMax(bool hasBetMax);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int CountBetHands() const;
  int LastHand() const { return static_cast<int>(Bets.size()) - 1; }
  bool LastAtMaximum() const { return !Bets.empty() && Bets.back() >= MaximumBetPerHand; }
  int LastBonus() const { return BonusBets.empty() ? 0 : BonusBets.back(); }
  // The bonus bets on a full bet: BonusBetChanges (true), every hand's bonus (shown at the maximum), armed.
  void AddBonusBets();
  void Place(int hand, int bet);
  void Listen(bool add);
};

class FennochBettingSystemInterface : public NoSplitBettingSystemInterfaceBehaviour {
 public:
  bool TestBetButtons() override;
  void ActivateAllBetButtons(float ignored) override;
  // Bet All Hands and Bet Max only: Bet One keeps its state.
  void DisableAllControls() override;
  void StoreAllControls() override;
  void RestoreAllControls() override;
};

}  // namespace Poker::Fennoch
