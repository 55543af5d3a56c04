#pragma once
// CrandishDealingSystem: deals and draws the three hands of the best-of-three-hands game. In a bonus round every
// hand is dealt from its own pack, one card index at a time across the hands (card 1 of every hand, then card 2,
// ...), all three are evaluated and keep their own cards; without the bonus hand 0 is dealt and copied as usual.
// The draw waits for each hand's win sound before the next card; a total that finds a win or all-held sound still
// playing is deferred until it ends; a dealt top award on any hand is moved to the main position, matched on every
// bet hand and paid once, at once; the closing wait lets the hands' draw plates finish sliding.
//
// Sounds of the totals: above 800 at CollectWinnings the coin shower; a dealt royal's total the royal sounds; the
// dealt wins of a bonus round their own looping count (the deal roll-up, which never touches the credits).
#include <vector>

#include "engine/core/Ref.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Crandish {

class CrandishAudioManager;
class CrandishHand;

class CrandishDealingSystem : public DealingSystem {
 public:
  static constexpr int kCoinShowerAbove = 800;
  static constexpr float kHandZeroRoyalPause = 0.5f;
  static constexpr float kMovedRoyalPause = 2.0f;
  static constexpr float kDrawIndicatorsWait = 0.4f;

  // ---- state
  Engine::Ref<CrandishAudioManager> audioManager;
  std::vector<Engine::Ref<CrandishHand>> crandishHands;  // Hands, typed
  bool isWaitingForWinSound = false;
  bool alreadyMatchedRFCards = false;

  void BeginDealing() override;
  void BeginDrawing() override;
  void UpdateDeal() override;
  void UpdateDraw() override;
  void FinishDealingInstantly() override;
  void FinishDrawingInstantly() override;
  void FinishDealing() override;
  void FinishDrawing() override;
  void HandIsUnbeatable(bool removeListeners) override;
  void OnStart() override;
  void OnPaytableSet(Paytable* paytable) override;
  void PlayWinSound(int hand, HandResultType result) override;
  void PlayDealWinSound(int hand, HandResultType result) override;
  void RoyalFlushDealt(HandResultType result) override;
  void TotalWinnings(float ignored) override;
  void OnDealCard(const DealCardRequest& request) override;

  void JamDraw() { FinishDrawingInstantly(); }
  void RevealDrawIndicators();
  void RoyalFlushDealt(HandResultType result, int handIndex);
  void MatchOtherHands_NonZero(int slot, const Card& card, int copiedHandIndex);
  // The first hand of 0..2 holding a dealt top award; -1 for none.
  int TopAwardHand() const;
  bool IsBonusRound() const;

  static CrandishDealingSystem* Current();

 private:
  int HandsToDeal() const;
  void EndBonusDeal();
  void ResetHandsAndViews();
  Engine::Routine WaitForWinSoundToRollUp(float f);
  Engine::Routine WaitForAllHeldSoundToRollUp();
  Engine::Routine ChangeRFHandPositionAndSetRFDealt(int index);
  Engine::Routine WaitForDrawIndicatorsAndFinish();
  CrandishAudioManager* Audio();

  int royalHand_ = 0;  // the hand whose dealt top award is being paid
};

}  // namespace Poker::Crandish
