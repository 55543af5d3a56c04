#pragma once
// BettingSystem: the bet model of a poker game scene, an abstract component of which every scene holds exactly one
// concrete model (the hand models, the line-hand model, the split models or a variant's subclass). It holds what
// is bet on every hand (and pay line), the optional bonus bet per hand and whether a bet button was pressed in this
// round; the rest of the engine reaches it through its shared instance and its virtual operations.
//
// Calling order within a scene:
//   1. created: Instance = this.
//   2. before the first frame: the initial-bet routine starts (it waits, a frame at a time, until a paytable has
//      been set, then SetInitialBet and TestBetButtons), then OnStart.
//   3. the dealing system's start: SetNumberOfHandsAvailable (the hand views, or the groups of three with lines).
//   4. every paytable set: OnPaytableSet (the wild rule follows the active paytable's game type).
//   5. every entry into waiting-for-deal: ResetAnyBetButtonPressed, later TestBetButtons.
//   6. waiting for the deal: the concrete model's bet buttons.
//   7. a deal: LookForNonBonusStopLight, AnnounceHandsBet, the bet buttons deactivated, CollectAllBets.
//   8. the deal and draw: the hands to deal and draw to, the hands' bets, IsBonusBetActive per hand.
// Invariants: bets are whole non-negative credits and a hand's bet with bonus never exceeds the maximum plus the
// bonus. Bets carry over between rounds and are never stored between scene loads.
//
// While enabled every model hears the four common messages (OnBaseEnable: AutomaticallyDeal, AnnounceHandsBet,
// LookForNonBonusStopLight, OnPaytableSet) and the two flag resets; the base's OnEnable/OnDisable install and
// remove all six, so a model that overrides them calls the base.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Poker {

class BettingSystemInterfaceBehaviour;
class Paytable;

enum class BetSystemType { SplitBet = 0, Hands_Bet = 1, Lines_Hands_Bet = 2, NoSplitBet = 3 };

class BettingSystem : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<BettingSystemInterfaceBehaviour> Interface;
  int32_t MaximumBetPerHand = 5;  // the highest ordinary bet on one hand (or pay line)
  int32_t BonusBetPerHand = 0;    // the extra bet that switches on the bonus pays; 0 without one
  bool bPermitPerHandMultipliers = false;
  bool bDisplayTotalBetSeparately = false;  // the dealing views show "bets + bonus"
  bool IgnoreBonusInPayTables = false;       // the bet that picks the paytable column leaves the bonus out

  // Raised by the split models' bet operations and the complex hand model's Bet Max.
  static Engine::Event<> onBetChanged;
  // True when a bet reaches its maximum with the bonus, false when a bet is reset.
  static Engine::Event<bool> onBetMax;

  // ---- state
  bool AnyBetButtonPressed = false;
  bool bUseWildcards = false;  // the active paytable is a deuces-wild game type
  int32_t NumberOfHandsAvailable = 0;
  bool bBonusBetActive = false;
  bool bInitialized = false;  // a paytable has been set

  // ================================================================ virtual operations, in slot order
  virtual BetSystemType GetBetSystemType() = 0;
  virtual void CreateInstance() = 0;
  virtual void SetNumberOfHandsAvailable(int count) = 0;
  // The bet that picks the paytable column.
  virtual int GetCurrentBet(int hand) = 0;
  // What the hand costs.
  virtual int GetCurrentBetIncludingBonus(int hand) = 0;
  virtual int GetCurrentBetWithoutBonus(int hand) { return (void)hand, 0; }
  virtual void SetInitialBet() = 0;
  // How many hands play this round (the dealt hand is copied into the others).
  virtual int GetVirtualHands() = 0;
  virtual bool IsBetSplit() { return false; }
  virtual bool IsBonusBetActive() { return bBonusBetActive; }
  // Exactly the maximum plus the bonus (the plain maximum without a bonus bet).
  virtual bool IsBonusBetActive(int hand);
  virtual int GetCurrentDealBet(int hand) { return (void)hand, 0; }
  virtual int GetCurrentBet(int hand, int line) { return (void)hand, (void)line, 0; }
  virtual int GetCurrentBetIncludingBonus(int hand, int line) { return (void)hand, (void)line, 0; }
  virtual int GetMaximumLinesPerHand() { return 0; }
  virtual int GetHandsToDrawTo() { return GetHandsBet(); }
  // GetDealHandsBet, at least 1.
  virtual int GetHandsToDealTo();
  // Takes each hand's bet with bonus from the credits, one collection per hand that bets anything.
  virtual void CollectAllBets();
  virtual void OnStart() {}
  // The wild rule of the paytable's game type; marks the model initialised.
  virtual void OnPaytableSet(Paytable* paytable);
  virtual void LookForNonBonusStopLight(bool value) { (void)value; }
  // Stores the number of hands bet in the round state machine.
  virtual void AnnounceHandsBet(float ignored) = 0;
  virtual int GetLinesBet() { return 0; }
  virtual int GetDealHandsBet() { return 1; }
  virtual int GetHandsBet() { return 0; }
  virtual int GetBetPerHand() { return 0; }
  virtual void BetPerLineLabelAnnounced(Engine::Text* label) { (void)label; }
  virtual void SelectLinesLabelAnnounced(Engine::Text* label) { (void)label; }
  virtual void BetPerHandLabelAnnounced(Engine::Text* label) { (void)label; }
  virtual void SelectHandsLabelAnnounced(Engine::Text* label) { (void)label; }
  virtual void BetAllHandsButtonAnnounced(Engine::Button* button) { (void)button; }
  virtual void BetOneButtonAnnounced(Engine::Button* button) { (void)button; }
  virtual void BetMaxButtonAnnounced(Engine::Button* button) { (void)button; }
  virtual void BetPerHandButtonAnnounced(Engine::Button* button) { (void)button; }
  virtual void BetPerLineButtonAnnounced(Engine::Button* button) { (void)button; }
  virtual void SelectLinesButtonAnnounced(Engine::Button* button) { (void)button; }
  virtual void SelectHandsButtonAnnounced(Engine::Button* button) { (void)button; }
  // Stores the flag; setting it also broadcasts AnyBetButtonPressed (app-wide) and TestBetButtons.
  virtual void SetAnyBetButtonPressed(bool pressed);
  // Broadcasts Deal, then EnableStopLight (true).
  virtual void OnAutoDeal(float ignored);
  // The bets with bonus of hands 0 to NumberOfHandsAvailable - 1.
  virtual int GetTotalBet();
  // What Bet Max places on the table in all: the credits a Bet Max press must find before it bets, and what the
  // bet panel weighs to offer the button. Every hand at the maximum with its bonus, unless the model says otherwise.
  virtual int BetMaxCost() const { return (MaximumBetPerHand + std::max(BonusBetPerHand, 0)) * NumberOfHandsAvailable; }

  // ================================================================ plain operations
  // The game's bet model, set when it is created; nullptr in a scene without one.
  static BettingSystem* GetInstance();
  BettingSystemInterfaceBehaviour* GetInterface() const;
  int GetNumberOfHandsAvailable() const { return NumberOfHandsAvailable; }
  int GetBonusBetPerHand() const { return BonusBetPerHand; }
  int GetMaximumBetPerHand(bool includeBonus) const {
    return includeBonus ? MaximumBetPerHand + BonusBetPerHand : MaximumBetPerHand;
  }
  bool doesUseWildcards() const { return bUseWildcards; }
  // Every game: a joker put into any pack is wild, whatever the paytable's game type.
  bool doesUseJoker() const { return true; }
  void ResetAnyBetButtonPressed(float ignored) { (void)ignored, SetAnyBetButtonPressed(false); }
  void ForceAnyBetButtonPressed(float ignored) { (void)ignored, SetAnyBetButtonPressed(true); }
  void OnBaseEnable() { ListenBase(true); }
  void OnBaseDisable() { ListenBase(false); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // The concrete models' enable and disable handlers: the four common listeners and the two flag resets.
  void OnEnable() override { ListenModel(true); }
  void OnDisable() override { ListenModel(false); }
  void ListenModel(bool add);

  // The steps every model's handlers are made of: the round waits for the deal, the button click, the bet
  // previews asked to update (UpdateBetPreviews), a hand told an amount through the dealing system.
  static bool WaitingForDeal();
  static void Click();
  static void AnnounceBets();
  static void Tell(int hand, int amount);

  // A bet button announced to the model: kept in `slot` when one is given, its clicks answered by `handler`.
  // The call goes through the member pointer, so it stays virtual and a variant's override answers the click.
  template <class Model>
  void WireClick(Engine::Button* button, void (Model::*handler)()) {
    if (button == nullptr) return;
    Model* model = static_cast<Model*>(this);
    button->onClick.AddListener([model, handler] { (model->*handler)(); });
  }
  template <class Model>
  void WireClick(Engine::Ref<Engine::Button>& slot, Engine::Button* button, void (Model::*handler)()) {
    slot = button;
    WireClick(button, handler);
  }

  // The per-hand arrays of the hand and split models (a bet and a bonus bet per hand).
  // n hands available, every entry 0.
  void SizePerHand(std::vector<int>& bets, std::vector<int>& bonusBets, int count);
  // The entry of a hand, 0 for a hand outside the array.
  static int At(const std::vector<int>& perHand, int hand);
  // The bet that picks the paytable column: the bet plus the bonus, unless IgnoreBonusInPayTables.
  int PayBet(const std::vector<int>& bets, const std::vector<int>& bonusBets, int hand) const;
  // The number of hands bet into the round state machine: hand 0 and every further hand that bets anything.
  static void AnnounceHandsWithBets(const std::vector<int>& bets);

  // The steps of the counter and Bet Max presses that the hand and line models share.
  // The opening of a press: false outside waiting-for-deal; otherwise the held marks hidden (when asked), then
  // the hold-advice light switched off.
  static bool OpenPress(bool hideHeld = true);
  static bool CashCovers(int cost);
  // Whether the cash covers the bet on the table and `cost` more.
  static bool CoversTotalBetPlus(int cost);
  // A counter's press: below the limit it rises by one when the credits cover `cost` more; at the limit it wraps
  // to 1 (no credits needed). True when it changed (the click has played, unless the model plays its own clip).
  bool RaiseOrWrap(int32_t& counter, int limit, int cost, bool click = true);
  // The end of a handler that acted, on the round's first press: the last win hidden, the cards too when asked,
  // and the pressed flag set as asked.
  void FirstPress(bool hideCards, bool setFlag);
  // Bet Max's press, once a paytable is set and while waiting for the deal: when the credits cover `cost`, the
  // click, `betMax`, the automatic deal and the bet previews; then the first-press steps (the cards hidden).
  template <class BetMaxStep>
  void BetMaxPress(int cost, bool setFlag, BetMaxStep betMax) {
    if (!bInitialized || !WaitingForDeal()) return;
    if (CashCovers(cost)) {
      Click();
      betMax();
      OnAutoDeal(0);
      AnnounceBets();
    }
    FirstPress(true, setFlag);
  }

 private:
  void ListenBase(bool add);
  Engine::Routine InitialBet();
};

}  // namespace Poker
