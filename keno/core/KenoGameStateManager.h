#pragma once
// KenoGameStateManager: the round controller and credit keeper of every keno game; one per keno scene, reached
// through Instance(). Variants subclass it.
//
// Sections: the machine, winnings, credits, pay table, pace and volume.
//
// The machine. SetState(s): a repeat of the current state is logged ("Set State: {0} when state is already {1}.")
// and ignored; otherwise priorState = currentState, the running state object ends and is dropped, a new one is
// made (none for None), queuedState = s, OnStateChanged(s), then the intercept is asked (Intercept(s)). The state
// begins only when the intercept continues (ContinueGameState): currentState = queuedState, the begin step runs,
// then OnGameStateBegins is raised with currentState as it is after the begin step (a begin step that changes the
// state again, as CollectWinnings with no win does, makes listeners see the later state twice).
//
// The round: Pick -> Draw (start button, or the maximum bet with automatic start) -> CollectWinnings (end of the
// draw animation) -> ServerConnection (no win at once, else the end of the win roll-up) -> Pick (at the end of the
// frame, or when the backend's answer to the posted round calls FinishServerConnectionState).
//
// Credits. Stored per game under CreditsKey() ("<Game>_Credits", 10000 when absent), or an offline balance in
// memory (10000 at every activation, never merged into the stored one). A round is refused when the balance is
// below its bet (CanAfford): start and automatic start ask it, so the balance never goes negative through a
// bet. The store is saved at the end of every round (the round report), so a crash loses no finished round.
// A balance stays within 0 .. the int limit: a win that would pass the limit leaves the balance at the limit, and
// a stored balance below 0 (a store written by a build that let it wrap) reads as the default.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "foundation/catalogue/Game.h"
#include "keno/core/KenoGameState.h"
#include "keno/core/KenoPaytable.h"

namespace Keno {

class KenoGameStateManager : public Engine::Behaviour {
 public:
  using GameState = Keno::GameState;
  static constexpr int kDefaultCredits = 10000;
  static constexpr int kOfflineCredits = 10000;
  static constexpr std::string_view kCreditsSuffix = "_Credits";

  static KenoGameStateManager* Instance();

  // ---- set in the scene
  Common::Core::Game game = Common::Core::Game::KenoClassic;
  KenoPaytable::Key paytableKey = KenoPaytable::Key::Classic;
  std::vector<float> gameSpeed = {0.35f, 0.25f, 0.15f, 0.06f};  // seconds per animation step, per speed level
  bool suppressStateLogging = false;

  // ================================================================ the machine
  // Raised by SetState with the new state, before the intercept.
  Engine::Event<GameState> OnStateChanged;
  // Raised after a state's begin step.
  static Engine::Event<GameState> OnGameStateBegins;

  virtual void SetState(GameState state);
  // Starts the queued state; called by the intercept. Without a state object logs "No game state on continue".
  void ContinueGameState();
  // currentState / priorState of the instance; None without a manager.
  static GameState GetState();
  static GameState GetPrior();
  GameState QueuedState() const { return queuedState_; }
  KenoGameState* CurrentGameState() const { return currentGameState_.get(); }
  void FinishCollectWinningsGameState();
  void FinishServerConnectionState();
  void PlayAdditionalRounds(bool playing) { isPlayingAdditionalRounds_ = playing; }
  void PlayBonusRound(bool playing) { isPlayingBonusRound_ = playing; }
  bool IsPlayingAdditionalRounds() const { return isPlayingAdditionalRounds_; }
  bool IsPlayingBonusRound() const { return isPlayingBonusRound_; }
  // The ServerConnection begin step's report, at the end of that frame: with tracked play, a connection, a valid
  // session and no forced numbers in the draw the round is posted and the state waits for the answer; otherwise
  // it goes on to Pick at once. Either way the stored settings are saved.
  virtual void RunRoundReport();

  // ================================================================ winnings
  // The pure rule: 0 for no catch; else bet x pay in integers, to single precision, times the multiplier in
  // single precision, widened to double and rounded half to even.
  static int WinningsRule(const KenoPaytable* table, int picks, int hits, int bet, float multiplier);
  // With the keno game's current multiplier.
  int CalculateWinnings(int picks, int hits, int bet);
  // With a whole multiplier from the caller: bet x multiplier x pay in integers, to single precision, rounded.
  int CalculateWinnings(int picks, int hits, int bet, int alternateMultiplier);
  // The first form's amount, added to the credits, and returned.
  int CollectWinnings(int picks, int hits, int bet);

  // ================================================================ credits
  int Credits() const;
  // Writes the active balance (the stored one is written to the store, not saved).
  void SetCredits(int credits);
  virtual std::string CreditsKey() const;
  // The stored board's key ("<Game>_Board"); a game without a catalogue value of its own names its own.
  virtual std::string BoardKey() const;
  void AddCredits(int amount);
  void RemoveCredits(int amount);
  // The server's balance: always stored; OnUpdateCredits only while offline credits are not in use. A negative
  // balance is refused with a warning and changes nothing.
  void SetTrackedCredits(int amount);
  // Takes the betting system's current bet from the credits.
  virtual void CollectBet();
  // The balance covers a cost (a round's bet, a bought ball).
  bool CanAfford(int cost) const;
  void ActivateOfflineCredits();
  // Without a connection, activates the offline credits again instead.
  void DeactivateOfflineCredits();
  bool UsingOfflineCredits() const { return usingOfflineCredits_; }
  // Raised with the new balance on every change.
  static Engine::Event<int> OnUpdateCredits;
  // Raised with the cost when a round is refused for want of credits (prompts may say so).
  static Engine::Event<int> OnCreditsInsufficient;
  // What the round has taken from the credits so far (its bet and any bet bought during it, as CollectBet took
  // them); back to 0 when the next Pick begins. The round's post reports it.
  int RoundStake() const { return roundStake_; }

  // ================================================================ pay table, pace and volume
  // Selects KenoPaytableValues' table of paytableKey and raises OnUpdatePaytable; runs when the manager starts.
  void SetPaytable();
  // The selected table, selected first when none is yet; nullptr when the key has no table.
  const KenoPaytable* GetPaytable();
  static Engine::Event<const KenoPaytable*> OnUpdatePaytable;

  // gameSpeed[speedLevel] of the instance (0 without a manager; the last entry when the level is past them).
  static float GetGameSpeed();
  static void SetGameSpeed(int level);
  static int GetSpeedLevel();
  // Keeps the level and hands it to the keno sound pool.
  static void SetVolume(int volume);
  static int GetVolume();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // A new state object for the state; nullptr for None. Variants return their own subclasses.
  virtual std::shared_ptr<KenoGameState> MakeState(GameState state);
  // SetState's change itself, without its refusal of the current state: a machine that may enter a state again
  // (or refuses a repeat in its own way) calls it. "Set State: <name>" is logged when `logChange` is set.
  void ChangeState(GameState state, bool logChange);
  // Takes a bet from the credits and counts it in the round's stake; CollectBet of a game whose bet is not the
  // betting system's current bet (several cards) hands its own amount here.
  void CollectStake(int amount);

 private:
  std::shared_ptr<KenoGameState> currentGameState_;
  GameState currentState_ = GameState::None;
  GameState queuedState_ = GameState::None;
  GameState priorState_ = GameState::None;
  const KenoPaytable* paytable_ = nullptr;
  int offlineCredits_ = kOfflineCredits;
  int roundStake_ = 0;
  bool usingOfflineCredits_ = false;
  bool isPlayingAdditionalRounds_ = false;
  bool isPlayingBonusRound_ = false;
  Engine::EventHandle scoreAnswer_;
};

}  // namespace Keno
