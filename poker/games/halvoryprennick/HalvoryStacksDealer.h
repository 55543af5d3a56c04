#pragma once
// HalvoryStacksDealer: the dealing system of the stacks game. On top of the engine's deal and draw it rolls the
// stacks feature at every deal played with the bonus bet, holds the deal on the card the multiplier card fires on
// while the bonus cards and the bonus-hand reveal play, deals hand 0's cards silently into the bonus hands in play,
// mirrors hand 0's holds into them, draws and pays them after the base hands and gives every hand the multiplier.
//
// Hand indices are overall: 0 .. base - 1 are the engine's Hands, base + i is bonus hand i (each bonus hand's
// HandIndex is that number, so the engine's per-hand evaluation reaches it).
//
// The pause: BonusDealPause is set when the multiplier card fires after a card of hand 0 and cleared by the reveal
// (or ContinueDeal). While it is set the timed deal does not step and the instant deal (time per card 0) is not
// started; an instant deal that stopped on the card is finished by a routine as soon as the pause clears, from the
// card after the triggering one.
//
// Index: scene fields, state, the engine's virtual operations, own operations, reveal routines.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksBonusHand;
class HalvoryStacksHand;

class HalvoryStacksDealer : public DealingSystem {
 public:
  static constexpr float kRevealStartSeconds = 1.5f;
  static constexpr float kRevealStepSeconds = 0.2f;
  static constexpr float kRevealEndSeconds = 3;
  static constexpr float kRevealExtraSeconds = 2;
  static constexpr float kRevealLeaveSeconds = 0.5f;

  // ---- set in the scene
  std::vector<Engine::Ref<HalvoryStacksBonusHand>> bonusHands;  // the slots, in the order they are filled

  // ---- state
  bool BonusDealPause = false;
  int NextMultiplier = 0;
  int NumBonusHands = 0;
  bool DrawToBonusHands = false;

  static HalvoryStacksDealer* Instance();
  // 9 for 3 base hands, 16 for 5, 30 for 10, 0 otherwise.
  static int GetBonusHandsForAmountOfHands(int baseHands);
  int maxBonusHands() const { return GetBonusHandsForAmountOfHands(HandCount()); }
  int maxHands() const { return maxBonusHands() + HandCount(); }

  // ================================================================ the engine's virtual operations
  void BeginDealing() override;
  void UpdateDeal() override;
  void SetStateCollectWinnings() override;
  bool ShouldDraw(int hand, int slot) override;
  void UpdateDraw() override;
  void FinishDealingInstantly() override;
  void FinishDealing() override;
  void OnStart() override;
  void OnEnableComplete() override;
  void OnDisableComplete() override;
  void OnPaytableSet(Paytable* paytable) override;
  void SetHandMultiplier(int multiplier) override;
  int GetHandMultiplier(int hand) override;
  void MatchOtherHands(int slot, const Card& card) override;
  void RoyalFlushDealt(HandResultType result) override;
  int DealtRoyalOwnWinnings(HandResultType result) override;
  int GetGameWinnings(bool isRollupCheck) override;
  void HideAllCards() override;
  void ReplaceAllCardsInAllPacksAndShuffle(float ignored) override;
  void OnDrawCard(const DealCardRequest& request) override;
  void AnnounceNextDrawnCard(const DealCardRequest& request) override;
  bool StopDealBefore(int slot) override { return (void)slot, BonusDealPause; }

  // ================================================================ own operations
  HalvoryStacksHand* GetHalvoryHand(int index) const;
  Hand* GetHandAll(int index) const;
  HalvoryStacksBonusHand* GetBonusHand(int i) const;
  int GetHandsToDrawTo();
  void SetNumberBonusHands(int n);
  void EnableBonusHands(bool enable);
  void DisableExtraHands() { EnableBonusHands(false); }
  void ResetAllCardStates();
  void BonusBetChanged(bool active);
  void CheckForMultiplierAndBonusHands();
  void SetSpecificHandMultiplier(int hand, int multiplier);
  int GetHandWin(int hand);
  void ResetMultipliers();
  void DealComplete();
  void ContinueDeal() { BonusDealPause = false; }
  void HalvoryMultiplierAwarded(int m);
  void HalvoryBonusHandsAwarded(int n);
  void UpdateActiveHandIndex(int index, std::function<void()> callback = {});
  void HoldBonusHandCards(int slot);
  void HoldAllCardsInBonusHands();

  // ================================================================ the bonus-hand reveal
  Engine::Routine SetNumberBonusHandsWithAnimation(int n);
  Engine::Routine TurnOnHandAnimation(int n, float waitTime);
  // How long the reveal of n bonus hands holds the deal when `extraAnimations` 2-second animations lengthen it.
  static float RevealSeconds(int n, int extraAnimations);

 protected:
  int DrawHands() override { return GetHandsToDrawTo(); }
  void AfterHandDrawn(int hand) override;

 private:
  void Listen(bool add);
  void AfterPreDealCard(const DealCardRequest& request);
  void DealHandZeroIntoBonusHands();
  Engine::Routine FinishDealingAfterPause();
  bool resumeWaiting_ = false;
  float revealDelay_ = 0;  // the reveal's extra wait, grown by the animations it starts
  Engine::RoutineHandle reveal_;
};

}  // namespace Poker::HalvoryPrennick
