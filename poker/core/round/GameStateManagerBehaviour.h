#pragma once
// GameStateManagerBehaviour: the poker round's state machine and the game's keeper of credits, bets, speed, pause
// and the active paytable; one per poker game scene (variants may subclass it).
//
// Everything below is class-wide and survives scene changes, reached through static operations from anywhere in
// the game scene; the instance only supplies the per-frame call, the start-up step and the virtual operations
// that variants replace. Main thread only; the buses deliver synchronously, so an unheld transition completes
// inside the SetState call that asked for it.
//
// Sections: the machine, credits, bets and hands, speed and timing, pause, sound and paytable, pays, lifecycle.
//
// The machine. Every change of state passes the intercept:
//   request by type t: ignored when t is the type requested last (PriorState), also while that transition is
//   still held; otherwise a new state object s is entered, then PriorState = t and onStateChanged(t) is raised.
//   entering s: the current state's Finish; PendingState = s; a new CustomGameState (priorState = PriorState)
//   becomes current; its Begin broadcasts CustomGameStateBegins(s's type), which the GameStateController answers.
//   release (CustomGameStateEnds, FinishCustomState): with a waiting-for-deal state pending while a score answer
//   is awaited nothing happens (the backend's answer releases it later); otherwise s becomes current,
//   GameStateBegins(s) is broadcast on the app-wide bus and s begins.
// A state object is never begun twice, and the pending state is emptied only if a request made during the new
// state's begin has not replaced it meanwhile.
//
// Credits. Two balances: the tracked credits of the player's account, stored per game under "<game id>_credits"
// and replaced by the server's figures, and the offline credits, a throw-away 10,000 for training and offline play.
// The offline balance is topped up by 10,000 (with the GameLowCredits alert) whenever it is set or a bet is taken
// and it is left at 699 or less, or below the total bet, so an offline player is never stuck without a deal.
#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "poker/core/round/GameState.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker {

class GameStateManagerBehaviour : public Engine::Behaviour {
 public:
  static constexpr int kCreditLimit = 9'999'999;
  static constexpr int kOfflineCredits = 10'000;
  static constexpr int kOfflineTopUpThreshold = 699;
  static constexpr int kBonusBetStake = 5;  // the stake the bonus rows are priced at when overriding the bet
  static constexpr std::array<float, 3> kDefaultTimePerCardSettings = {0.3f, 0.1f, 0.05f};

  // ---- set in the scene
  bool bWinOnDeal = false;  // dealt hands are paid from the paytable's deal values
  std::array<float, 3> TimePerCardSettings = kDefaultTimePerCardSettings;  // seconds per card for speeds 0, 1, 2

  // ================================================================ the machine
  // A request by type. None empties the current state; Custom and values outside the enumeration make no state
  // (a warning is logged); either way PriorState takes the type and onStateChanged is raised.
  static void SetState(GameStateType type);
  // Enters the given state object through the intercept; PriorState and onStateChanged are not touched.
  static void SetState(std::shared_ptr<GameState> state);
  // The current state's type, None without one, Custom while a transition is in its intercept.
  static GameStateType GetState();
  static GameStateType GetPendingStateType();
  static GameStateType GetPriorStateType();
  static GameState* GetCurrentState();
  // Ends the intercept (see the top of this file). Called by the intercept state and by the backend's answer.
  static void FinishCustomState();
  static GameStateManagerBehaviour* GetInstance();
  // Raised after each accepted request by type, so after the new state has begun (or while it is held).
  static Engine::Event<GameStateType> onStateChanged;

  // Hands ask before a per-hand win sound: a dealing state answers the dealing system's CanPlayWinSounds, a
  // drawing state its CanWePlayWinSounds, anything else true.
  static bool CanWePlayWinSounds();
  // Forwards to the drawing state while the state is Drawing; nothing otherwise.
  static void SkipNextDrawnCard();

  // ================================================================ credits
  // The active balance: the offline credits while they are in use, else the tracked ones.
  static int GetCash();
  // Adds to the active balance, clipped to the credit limit (a balance the server put above it is kept, not cut
  // down); tracked credits are stored; broadcasts SetCash.
  static void AddCash(int amount);
  // Sets the active balance, clipped to the credit limit as AddCash clips; offline credits are topped up when low, tracked ones
  // stored. Broadcasts SetCash and TestBetButtons.
  static void SetCash(int credits);
  // The server's figure, taken unclipped (a player may hold more than kCreditLimit on the server). While offline
  // only the tracked balance changes; otherwise it is stored and SetCash and TestBetButtons are broadcast. A
  // negative figure is refused with a warning and changes nothing (the backend refuses such replies first).
  static void SetTrackedCash(int credits);
  // Takes a bet from the active balance; tracked credits are stored, offline ones topped up when low. Broadcasts
  // SetCash. A negative bet is refused with a warning.
  static void CollectBet(int bet);
  // The active balance becomes 0 (stored when tracked); broadcasts SetCash 0.
  static void ClearCash();
  // The game's stored tracked credits (0 when none are stored) and their storing.
  static int GetGameSpecificCredits();
  static void SetGameSpecificCredits(int credits);
  // Offline credits become the active balance, starting again at 10,000; broadcasts SetCash 10,000.
  static void ActivateOfflineCredits();
  // Back to the tracked credits, unless the user is anonymous or the connection is down (then offline again).
  static void DeactivateOfflineCredits();
  // Listener of the login event: a registered user's login leaves offline credits.
  static void OnLogin();
  static bool IsUsingOfflineCredits();

  // ================================================================ bets and hands
  static void SetTotalBet(int bet);
  static int GetTotalBet();
  static void SetHandsBet(int hands);
  static int GetHandsBet();
  static void SetNumberOfHandsAvailable(int hands);
  static int GetHandsAvailable();
  // The betting system's hands to deal to when the dealing system deals to all hands, else 1.
  static int GetHandsToDealTo();
  // The betting system's hands to draw to (0 without a betting system).
  virtual int GetHandsToDrawTo();

  // ================================================================ speed and timing
  // Turbo timing off; a speed above 2 is reduced by 3 until it is 2 or less; a speed whose time per card is 0
  // turns turbo timing on with 0 s. A negative speed is refused with an error.
  static void SetGameSpeed(int speed);
  // The turbo button's form: turbo timing on; turbo non-zero deals with no delay, zero with nonTurboTime per card.
  static void SetGameSpeed(int turbo, float nonTurboTime);
  static int GetGameSpeed();
  static bool IsFastestSpeed();
  static bool IsTurboSpeed();
  static float GetGameSpeedInSeconds();
  // 0 when hand 0 has all five slots filled and held, else the turbo time while turbo timing is on, else the
  // speed's time per card; overrideHeldCards ignores the first two rules.
  static float GetTimePerCard(bool overrideHeldCards);
  static float GetDealTimePerHand();

  // ================================================================ pause, sound and paytable
  // Broadcasts PauseMainScreen, then the deal and draw stop advancing.
  static void Pause();
  // Only when paused: broadcasts UnpauseMainScreen and clears the pause.
  static void Unpause();
  static bool IsPaused();
  static void SetAudioVolume(int level);
  static int GetAudioVolume();
  // Raises OnPaytableWillChange with the old paytable, stores p, raises OnPaytableChange with p, then broadcasts
  // OnPaytableSet with p.
  static void SetActivePaytable(Paytable* paytable);
  // The active paytable; nullptr before one is set or once it is destroyed.
  static Paytable* GetActivePaytable();
  static Engine::Event<Paytable*> OnPaytableWillChange;
  static Engine::Event<Paytable*> OnPaytableChange;
  // A manager exists and its bWinOnDeal is set.
  static bool GetWinOnDeal();
  // A variant's own winnings for the round, added to the round's total; cleared at every deal.
  static void SetGameSpecificWinnings(int winnings);
  static int GetGameSpecificWinnings();

  // ================================================================ pays (through the active paytable)
  // With the hand's bonus bet active and a bonus family: the bonus rows, at a stake of 5 when overriding, else the
  // standard rows. Unless pretend, the pay is added to the credits. 0 with an error logged without a paytable.
  static int CollectWinnings(HandResultType result, int bet, int hand, bool pretend, bool overrideBetOnBonus);
  static int CollectWinnings(HandResultType result, int bet, int hand);
  // The deal rows (the standard ones with a log line when the paytable has no deal family); never added to the
  // credits.
  static int CollectDealWinnings(HandResultType result, int bet, bool pretend = false);
  // A bet above 5 with a bonus family: the bonus rows (at 5 when overriding); anything else the standard rows.
  static int CalculateWinnings(HandResultType result, int bet, bool overrideBetOnBonus);

 protected:
  void Awake() override;
  // The start-up step: credits set up, ForceAnyBetButtonPressed, PriorState back to None (whatever the scene before
  // left), then the first waiting-for-deal state entered as an object. Variants that replace it call the base.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  virtual void InternalSetState(GameStateType type);
  virtual void InternalSetState(std::shared_ptr<GameState> state);

  // A new state object of a playable type; nullptr for None, Custom and values outside the enumeration.
  static std::shared_ptr<GameState> MakeState(GameStateType type);

 private:
  void OnNewTotalBet(const int& bet);
  static void SetUpCredits();

  Engine::EventHandle loginHandle_;
  Engine::EventHandle scoreUpdateHandle_;
};

}  // namespace Poker
