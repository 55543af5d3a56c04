#pragma once
// DealingSystem: the scene component that puts the cards into the hands; one per poker game scene and the base of
// every variant's dealing system, whose fifty virtual operations keep the order and names the round engine knows.
//
// Words: the deal hands receive their own dealt cards (hand 0 only, or with bDealToAllHands the betting system's
// hands to deal to); the draw hands draw, from hand 0 up to the manager's GetHandsToDrawTo.
//
// The deal (Dealing state): BeginDealing, then one step per frame once more than the time per card T has passed:
// each card is announced with PreDealCard, which the pick screen relays as DealCard (OnDealCard deals it), so a
// scene without a pick screen never deals; a complete hand is evaluated one step after its fifth card, its
// handler (registered just before, removed by the one that runs) moves on; after the last deal hand FinalCardDealt
// and WaitingForDraw. T = 0 finishes the whole deal in the frame (FinishDealingInstantly). A dealt royal (or any
// hand the evaluator answers unbeatable, at every T) skips the draw: paid at once, or after a 1.5 s pause when
// dealing to all hands, then CollectWinnings. FinishDealing copies
// hand 0 into the other virtual hands and shuffles their packs.
//
// The draw (Drawing state): one step per frame, a drawn card one time step after the last, a held slot and an
// evaluation at once in the next frame; T = 0 finishes in the frame (FinishDrawingInstantly). Then CollectWinnings.
//
// Packs: one per real hand, made at start-up (52 cards Ace..King of clubs, diamonds, hearts, spades; a joker in
// Joker Poker); every hand draws from its own. Winnings: TotalWinnings sums the bet hands and the variant's own
// win and orders the roll-up (the credits grow when it ends), or shows a dealt royal's total at once (added when it
// was paid).
//
// Index: scene fields, state, the virtual operations in slot order, the plain operations.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/core/dealing/DealCardRequest.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/cards/Pack.h"

namespace Poker {

class DealingSystemInterfaceBehaviour;
class HandInterfaceBehaviour;
class Paytable;

class DealingSystem : public Engine::Behaviour {
 public:
  static constexpr float kRoyalPauseSeconds = 1.5f;

  // ---- set in the scene
  bool bCountUpWinSounds = true;
  bool bDealToAllHands = false;
  bool LineBetting = false;      // hands come in groups of three sharing bets per line
  bool CustomBetPreview = false;  // the view's custom bet previews
  std::vector<Engine::Ref<Hand>> Hands;  // index = hand index; hand 0 is the player's

  // ---- state
  Engine::Ref<DealingSystemInterfaceBehaviour> Interface;
  int NextCard = 0;  // slot 0..4 to deal or draw next; 5: the hand is complete and is evaluated next
  int NextHand = 0;
  float AccumulatedTime = 0;
  float TimePerCard = 0;
  bool bSkipEnd = false;
  bool bFinishingEarly = false;      // the draw is being finished in one frame
  bool bFinishingInstantly = false;  // the deal is being finished in one frame
  bool bRoyalFlushesDealt = false;  // an unbeatable hand was dealt: a royal, or what the evaluator answers unbeatable
  bool bPausingForARoyal = false;
  std::shared_ptr<Pack> LastNewPack;

  // ================================================================ virtual operations, in slot order
  virtual void SetRoyalFlushesDealt(bool dealt) { bRoyalFlushesDealt = dealt; }
  // (2: the wake-up step, Awake)
  virtual void OnAwake() {}
  virtual void BeginDealing();
  virtual void BeginDrawing();
  virtual float GetTimePerCard();
  virtual void UpdateDeal();
  virtual void SetStateCollectWinnings();
  virtual void SetStatePause();
  virtual bool ShouldDraw(int hand, int slot);
  virtual void UpdateDraw();
  virtual bool CanWePlayWinSounds() const { return !bFinishingEarly; }
  virtual void FinishDealingInstantly();
  virtual void FinishDrawingInstantly();
  virtual void FinishDealing();
  virtual void FinishDrawing();
  virtual void HandIsBeatable(bool bDeleteListeners);
  virtual void Deal_HandIsUnbeatable(bool value);
  virtual void Deal_HandIsBeatable(bool value);
  virtual void HandIsUnbeatable(bool bDeleteListeners);
  virtual Engine::Routine PauseThenRF(float seconds);
  virtual int GetHandsToDealTo();
  virtual void OnStart() {}
  // (24: the start-up step, Start; 25: the enable step, OnEnable)
  virtual void OnEnableComplete() {}
  // (27: the disable step, OnDisable)
  virtual void OnDisableComplete() {}
  // Joker Poker: one joker in every pack; any other game type: no joker in any pack.
  virtual void OnPaytableSet(Paytable* paytable);
  virtual void ZeroAllResults(bool value);
  virtual void SetHandMultiplier(int multiplier);
  virtual int GetHandMultiplier(int hand);
  virtual void PlayWinSound(int hand, HandResultType result);
  virtual void PlayDealWinSound(int hand, HandResultType result);
  // Every other bet hand takes the card's copy into the slot, held and shown (a dealt royal).
  virtual void MatchOtherHands(int slot, const Card& card);
  // The payout of an unbeatable dealt hand to every bet hand.
  virtual void RoyalFlushDealt(HandResultType result);
  virtual bool ShouldAddCashOnRF() { return !LineBetting; }
  // What a dealt royal's settlement adds to the table hands' pays from the variant's own hands (their pays set
  // before the credits grow by the total); plain: nothing.
  virtual int DealtRoyalOwnWinnings(HandResultType result) { return (void)result, 0; }
  virtual void TotalWinnings(float ignored);
  virtual int GetGameWinnings(bool isRollupCheck);
  virtual void HideAllCards();
  virtual void AnnouncePayTable(float ignored) { UpdateBetPreviews(ignored); }
  virtual void UpdateBetPreviews(float ignored);
  virtual void ReplaceAllCardsInAllPacksAndShuffle(float ignored);
  virtual void OnDealCard(const DealCardRequest& request);
  virtual void OnDrawCard(const DealCardRequest& request);
  virtual void AnnounceNextDrawnCard(const DealCardRequest& request);
  virtual void OnInterfaceRegister(HandInterfaceBehaviour* view);
  virtual void HideOtherHands(int slot);
  virtual void ShowOtherHands(int slot, const Card& card);
  virtual std::shared_ptr<Pack> CreatePack();
  // A variant that holds the deal back before a card (a feature reveals on its place) answers true and has
  // stopped the deal; the timed step and the instant deal then return at once. The plain deal never stops.
  virtual bool StopDealBefore(int slot) { return (void)slot, false; }
  // Run by the timed and the instant deal just before a complete deal hand is evaluated (a variant announces
  // what the evaluation must find in place); the plain deal does nothing.
  virtual void BeforeDealtHandEvaluated(int hand) { (void)hand; }
  // Asked right after the card of `slot` has been dealt (its deal request sent): a variant that reveals a feature
  // on the card just shown answers true and has stopped the deal. The timed deal then waits a whole card time
  // after it resumes; the instant deal returns at once and, called again, goes on with the next card. The plain
  // deal never stops.
  virtual bool StopDealAfter(int slot) { return (void)slot, false; }

  // ================================================================ plain operations
  // The scene's dealing system, set when it wakes; nullptr in a scene without one.
  static DealingSystem* GetInstance();
  // Hand i, or nullptr when the scene has no such hand.
  Hand* GetHand(int index) const;
  int HandCount() const { return static_cast<int>(Hands.size()); }
  // The play screen asks before it draws: false when the hold-advice check refuses the holds.
  bool ContinueDraw();
  // The next draw step comes on the next frame.
  void SkipNextDrawnCard() { AccumulatedTime = TimePerCard; }
  void SkipDrawing() { bSkipEnd = true; }
  bool CanPlayWinSounds() const { return !bFinishingInstantly; }
  void PeekDeal();
  void PeekDraw();
  int GetNextCard() const { return NextCard; }
  int NextHandToDealTo() const { return NextHand; }
  int NextCardToDealTo() const { return NextCard; }
  bool GetRoyalFlushesDealt() const { return bRoyalFlushesDealt; }
  // Hands 1 up to the draw hands return their unheld cards and shuffle.
  void ReplaceAllCardsInAllPacksExceptZeroAndShuffle();
  // At the start of every deal: every hand's deal winnings, and its drawn winnings too, so a hand that sits the
  // round out (a bet of 0) reads 0 instead of the pay of the last round it played.
  void ZeroDealWinnings(bool value);
  void SetHandBet(int hand, int bet);
  void SetHandBet(int group, int line, int bet);
  void SetHandBetOnDeal(int hand, int bet);
  // Values below 2 become 1.
  void SetHandMultiplier(int hand, int multiplier);
  // The leading hands whose bet is above 0 (line 0 with line betting), up to the hands available.
  int GetHandsBet();
  int GetHandWin(int hand);
  // The first hand played this round (its index, 3i with line betting) whose winnings reach `amount`; -1 when
  // none does. Hands that sit the round out never count.
  int FirstBetHandWinning(int amount);
  int GetLineHandWin(int hand, int line);
  bool DidWin();
  // t / 30 / the divisor of t's band, in single precision.
  static float CalculateRollupDuration(int total);
  DealingSystemInterfaceBehaviour* GetInterface() const;
  // The dealing view's new face object for the card as hand `hand` shows it; nullptr without a view.
  Engine::GameObject* GetFrontSprite(const Card& card, int hand);
  // Hands a face its hand is done with back to the dealing view (destroyed without a view).
  void ReturnFrontSprite(Engine::GameObject* face);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Whether a dealt royal's pays take the bonus rows' stake when a hand's bonus bet is on (the engine's rule); a
  // variant whose full bets pay their own amounts turns it off.
  bool bDealtRoyalAtBonusStake = true;

  // The bet hands' winnings (hand 3i with line betting) without the variant's own.
  int SumBetHandWinnings();
  // The timed and instant deals' evaluation handlers (BeatableHandDealt / UnbeatableHandDealt).
  void ListenForDealEvaluation(bool instant, bool add);
  // One frame of the timed deal at the given seconds per card (UpdateDeal's step once its guards have passed), so
  // a variant that times or guards its deal differently reuses the steps.
  void StepDeal(float timePerCard);
  // One frame of the draw (UpdateDraw's step once the pause is looked at), at the virtual GetTimePerCard: a
  // variant that draws on while paused, or paces its draw, reuses it.
  void StepDraw();
  // The common end of the three evaluation handlers: the next deal hand, or the deal's end.
  void AfterDealtHandEvaluated();
  // For the tables whose bonus hands stand past the base hands (DelvoniHigh, Ruddeval): one slot's draw into any of
  // the hands, a held card kept (a stacked card stays where the stack put it); true when a card was drawn.
  bool DrawIntoUnheldSlot(Hand* hand, const DealCardRequest& request);
  // A bonus hand's view there (its index past the base hands) comes with its hand's own pack: it only takes this
  // dealer. True when the view was one.
  bool RegisterBonusHandView(HandInterfaceBehaviour* view);
  // The hands the draw goes through (plain: the bet model's count); a variant with hands of its own after the
  // bet model's widens it.
  virtual int DrawHands();
  // FinishDealing's copy of hand 0's cards into the other virtual hands (a dealt royal copies nothing) and the
  // reshuffle of their packs, without its closing EnableDrawButton: for a variant whose Draw button comes later.
  void CopyDealtHand();
  // The draw's variant steps. HoldsDraw: true keeps the draw still this frame (plain: while the game is paused).
  // CheckLastCard: whether the hand is complete at `nextCard` (plain: past slot 4); a variant that deals more
  // cards after the fifth deals them here and answers true once the hand is whole. DrawFinishedInstantly: the end
  // of an instant draw once every hand is drawn and evaluated (plain: the final-card message and the collect).
  virtual bool HoldsDraw();
  // How far past the time per card a held slot puts the draw's clock (plain: 0.1 s), so it moves on at once.
  virtual float HeldSlotSeconds() const;
  virtual bool CheckLastCard(int nextCard, int handIndex) { return (void)handIndex, nextCard > 4; }
  virtual void DrawFinishedInstantly();
  // The end of the deal once every deal hand is evaluated and no royal was dealt, from the timed and the instant
  // deal alike (plain: the final-card message and the wait for the draw). A variant that starts a feature on the
  // dealt cards starts it here; the instant deal may reach it twice in one deal.
  virtual void DealFinished();
  // A timed draw has completed and evaluated this hand and moves on to the next (never called for the last).
  virtual void AfterHandDrawn(int hand) { (void)hand; }
  // Every drawn hand, timed or instant, the last one too: its cards are all drawn and its evaluation (which
  // answers on the bus at once) is final; the draw moves on right after. Plain: nothing.
  virtual void HandDrawnAndEvaluated(int hand) { (void)hand; }
  // A timed draw has evaluated its last hand: a variant that draws more hands after it (bonus hands) starts them
  // and answers true, and the draw goes on without the final-card message; plain: false, the round collects.
  virtual bool DrawsOnAfterLastHand() { return false; }

 private:
  void Listen(bool add);
  // Visits the hands played this round in order until `visit` answers true.
  void ForEachBetHand(const std::function<bool(int index, Hand& hand)>& visit);
};

}  // namespace Poker
