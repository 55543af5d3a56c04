#pragma once
// DelvoniHighDealer: the dealing system of the sticky trigger-card game.
//
// The feature: with the bonus bet on, a deal whose hand 0 holds exactly two or three trigger cards (deuces in
// deuces games, aces in the others) awards a stack of bonus hands; the player arms it by holding those trigger
// cards and nothing else. The first valid hold of the round stacks them (once: a later unhold and re-hold only
// hides and shows the stack); the trigger cards are then copied onto the other main hands and the bonus hands,
// which draw from packs of their own after the main hands and are paid like them.
//
// Sticky hits: in a bonus draw every trigger card drawn on any hand stops the draw and is copied, held, into the
// same position of every later hand before those draw. The view scrolls to each hand before it draws.
//
// Hand indexes run over the main hands (Hands) and then the bonus hands (bonusHands[j] is main count + j). The
// scene has at least MaxHands + 1 hands in all: index MaxHands is never shown and stands just above the stack.
//
// Index: scene fields, state, the derived values, the feature (trigger, holds, stacking), the draw, the totals.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "poker/core/cards/Card.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::DelvoniHigh {

class DelvoniHighBonusHand;
class DelvoniHighHand;

class DelvoniHighDealer : public DealingSystem {
 public:
  static constexpr float kAttentionDelay = 2.0f;
  static constexpr float kStackEndWait = 0.5f;
  static constexpr float kMinScrollTime = 0.3f;
  static constexpr float kHitEndWait = 1.0f;
  static constexpr float kBonusCollectDelay = 0.5f;
  static constexpr std::array<int, 2> NumberOfBonusCards = {2, 3};

  // ---- set in the scene
  std::vector<Engine::Ref<DelvoniHighBonusHand>> bonusHands;

  // ---- state
  bool BonusAvailableThisRound = false;
  bool BonusHandsStacked = false;
  bool DrawToBonusHands = false;
  int NumBonusHands = 0;
  bool StackingHands = false;
  bool BonusDrawPause = false;
  std::array<bool, 5> bonusCards{};
  int NumHitBonusCards = 0;

  // The scene's dealing system when it is this game's; nullptr otherwise.
  static DelvoniHighDealer* Instance();

  // ---- derived values
  Card::Value BonusCardRank() const;
  int GetBonusHandsForHeld(int held) const;
  int MaxBonusHands() const { return GetBonusHandsForHeld(3); }
  int MaxHands() const { return GetBonusHandsForHeld(3) + HandCount(); }
  float StackTimeDelta() const;
  DelvoniHighHand* GetHandAll(int index) const;
  int AllHandCount() const { return HandCount() + static_cast<int>(bonusHands.size()); }

  // ---- overrides of the dealing system
  void BeginDealing() override;
  void BeginDrawing() override;
  void OnStart() override;
  void OnEnableComplete() override;
  void OnDisableComplete() override;
  void OnPaytableSet(Paytable* paytable) override;
  bool ShouldDraw(int hand, int slot) override;
  int GetGameWinnings(bool isRollupCheck) override;
  void HideAllCards() override;
  void OnDrawCard(const DealCardRequest& request) override;
  void AnnounceNextDrawnCard(const DealCardRequest& request) override;
  void OnInterfaceRegister(HandInterfaceBehaviour* view) override;
  void SetStateCollectWinnings() override;

  // ---- the feature
  void CheckDealtCards();
  void OnBonusHandsEnabled(bool enable);
  void ReactivateBonusHands();
  void DeactivateBonusHands();
  void SetNumberBonusHands(int numHands);
  void DisableExtraHands();
  void EnableBonusHands(bool enable);
  void HideCardGlows(bool includeMainHand);
  void SilentlyDealToBonusHands();
  void HighlightBonusCardsInHand(int handIndex);
  void SetDealtBonusCards(int num);
  void ShowAttentionBox();
  void InvalidBonusHold();
  void EnableAttentionLabel();
  void BonusBetChanged(bool bonusActive);
  void EnableDraw();
  void DisableDraw();

  // ---- the draw
  int GetHandsToDrawTo();
  void UpdateActiveHandIndex(int index, std::function<void()> completionCallback = {});
  void ProcessDrawnCard(int handIndex, int cardIndex);
  void BonusDrawComplete();
  // The bonus hands' winnings, counted only when they drew this round.
  int BonusWinnings() const;

 protected:
  int DrawHands() override { return GetHandsToDrawTo(); }
  bool HoldsDraw() override;
  void AfterHandDrawn(int hand) override;

 private:
  Engine::Routine StackAllBonusHands();
  Engine::Routine WaitForCardScroll(int updatedHandIndex);
  Engine::Routine MinScrollTime();
  Engine::Routine WaitForBonusDrawSound(Engine::AudioClip clip, int handIndex, int cardIndex, Card card);
  Engine::Routine BonusCardDrawn(int handIndex, int cardIndex, Card card);
  // Deals the card into that position of hand `index`, held, shown and highlighted.
  void CopyInto(int index, int cardIndex, const Card& card);
  // The hand of that index over main and bonus hands, as the engine's plain Hand.
  Hand* HandAt(int index) const;
  bool HandZeroValid() const;
  // Every bonus hand's held cards and their highlights shown, or hidden.
  void ShowBonusCards(bool shown);
};

}  // namespace Poker::DelvoniHigh
