#pragma once
// ErivastDealingSystem: the royal hunt's dealer. With the bonus bet on, a deal whose hand 0 holds two or more
// royal cards (ten to ace, never a deuce or the joker) of one suit picks the chosen suit and fills six bonus hands
// (indices 3 to 8, outside the engine's hand list) with hand 0's cards, the chosen suit's royal cards held and
// each from a fresh pack of the 47 cards left. After the main draw, still in Drawing: round one draws its three
// hands silently, evaluates and pays them at once, reveals them card by card; the chosen-suit royal cards it adds
// are carried into the round-two hand of the same number; round two likewise; then CollectWinnings, where the
// main and the bonus wins roll up together.
//
// Choice of the suit: one suit with two or more; of two, the one with more; of two pairs the better pair in the
// table below (its column for wild deuces when the bet model uses wild cards); of equal pairs the suit with three
// cards in hand 0, or, with a fifth card of a third suit, either suit at even odds from the shared generator.
//
// Index: fields (trigger, then rounds), the trigger, the rounds, the totals and the reset.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Erivast {

class ErivastBonusHandInterface;
class ErivastBonusRoundManager;
class ErivastHand;
class ErivastSplitBetBettingSystem;

class ErivastDealingSystem : public DealingSystem {
 public:
  static constexpr float kAllHeldWait = 0.2f;
  // The pair ranks of two royal values of one suit (a lower rank is better), without and with wild deuces.
  // Index: the two ranks' offsets from the ten (ten 0 .. ace 4), lower first.
  static int PairRank(Card::Value a, Card::Value b, bool wildDeuces);

  // ---- set in the scene
  std::array<Engine::Ref<ErivastHand>, 3> bonusHandsOne, bonusHandsTwo;
  Engine::Ref<ErivastBonusRoundManager> bonusRoundManager;
  Engine::Ref<ErivastSplitBetBettingSystem> bettingSystem;

  // ---- trigger
  bool bonusRoundActive = false;
  bool bonusRoundEnabled = false;
  std::vector<Card> _clubs, _diamonds, _hearts, _spades;
  std::vector<bool> royalCards = std::vector<bool>(5, false);
  Card::Suit _chosenSuit = Card::Suit::Clubs;
  int heldRFCards = 0;

  // ---- rounds
  std::array<int, 3> heldRFCardsOne{}, heldRFCardsTwo{};
  int bonusRound = 1;
  bool bonusDrawing = false;
  bool canUpdateStandardDraw = true;
  bool royalFlushDealtInBonusRound = false;
  bool _bonusIsEnlarged = false;
  std::array<bool, 3> mainHandIndicatorsHidden{};

  static ErivastDealingSystem* GetInstance();

  // ---- the trigger
  void ActivateBonusRound(bool ignored);
  void DeactivateBonusRound(bool ignored);
  bool isBonusEligible();
  std::vector<std::vector<Card>> GetHighestCountOfPotentialRFCards() const;
  std::vector<Card> GetBestRFCards();
  std::vector<Card> OrderRankOfPotentialSuits(const std::vector<std::vector<Card>>& suits);
  void UpdateRoyalCards();
  Card::Suit GetChosenSuit() const { return _chosenSuit; }
  int GetHeldRFCount() const { return heldRFCards; }
  void Deal_HandIsBeatable(bool value) override;
  void HandIsUnbeatable(bool bDeleteListeners) override;
  void RoyalFlushDealt(HandResultType result) override;

  // ---- the rounds
  void SetUpBonusRound();
  void HoldBonusCardsOne();
  void UpdateDraw() override;
  void BonusDraw();
  bool BonusShouldEnlarge();
  void BeginBonusDraw();
  void BonusRoundSilentDraw();
  void OnSilentDrawBonusCard(const DealCardRequest& request);
  void FinishBonusDraw();
  void BonusRoundOneFinished();
  void BonusRoundTwoFinished();
  void CheckForBonusRoundOneImprovements();
  void CopyToBonusRoundTwo(int handNumber, int slot, const Card& card);
  void HideMainHandIndicators();
  void ShowMainHandIndicators();
  void FadeMainRoundCards(bool fadeIn);
  void PlayKnightAnimation(bool forward);
  void UpdateBonusDrawnCardZPositions(int round, bool enlarging);
  bool isBonusRound() const { return bonusRoundEnabled; }
  // The three hands of round 1 or 2 (the missing ones left out) and their views.
  std::vector<ErivastHand*> BonusHands(int round) const;
  std::vector<ErivastHand*> AllBonusHands() const;
  std::vector<ErivastBonusHandInterface*> BonusViews(int round) const;

  // ---- totals and reset
  void TotalWinnings(float ignored) override;
  int GetGameWinnings(bool isRollupCheck) override;
  void FlashBonusHandIndicators();
  void ResetBonusRound(bool ignored);
  void ResetBonusHands();
  void BeginDealing() override;
  void OnPaytableSet(Paytable* paytable) override;
  void PlayWinSound(int hand, HandResultType result) override;
  void OnAwake() override;
  void OnEnableComplete() override { ListenErivast(true); }
  void OnDisableComplete() override { ListenErivast(false); }

 protected:
  void DealFinished() override;
  void SetStateCollectWinnings() override;
  void DrawFinishedInstantly() override;

 private:
  void ListenErivast(bool add);
  bool IsChosenRoyal(const std::optional<Card>& card) const;
  Engine::Routine WaitAndBonusDraw();
  Engine::Routine RevealBonusCards();
  Engine::Routine WaitForAllHeldSoundToPlayAndDoTotalWinnings();
  bool bonusPending_ = false;   // set up and not yet drawn: the main draw's end goes to the bonus rounds
  bool dealEnded_ = false;      // the instant deal may end twice
};

}  // namespace Poker::Erivast
