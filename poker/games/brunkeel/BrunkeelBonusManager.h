#pragma once
// BrunkeelBonusManager: the state and rules of the free-games bonus. A round played with the bonus bet, outside a
// bonus round, triggers with chance 1 / InitialTriggerDenominator; a trigger grants 3, 4 or 5 free games, each
// with a multiplier from a queue of five. A finished free game retriggers with RetriggerPercentage %: the
// remaining games are topped up to the granted number and the queued multipliers grow by one weighted step. The
// free games cost nothing; their wins and the triggering game's win reach the credits once, at the end.
//
// Queue invariants: remaining = TotalFreeGames - TotalFreeGamesPlayed is at most 5; Multipliers[0 .. remaining-1]
// hold 1 .. MaxMultiplier (2 or more unless a forced step below 2 was used), the entries behind them 0;
// TotalFreeGames never exceeds MaxFreeGames.
//
// Lifecycle: wakes -> Instance, Display (the display on the same object) and its two transition events; enabled
// -> listens to OnPaytableSet, RollUpFinished (in-game) and DealEvaluationsBegin (app-wide); started -> one saved
// slot per hand. Until a BrunkeelCustomPaytable is set the rules are that class's own defaults. Destroyed during
// a bonus round (the player left the scene), the credits still receive what the round had won so far.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/games/brunkeel/BrunkeelCustomPaytable.h"

namespace Poker {
class Paytable;
}

namespace Poker::Brunkeel {

class BrunkeelBonusDisplay;

class BrunkeelBonusManager : public Engine::Behaviour {
 public:
  using WeightEntry = BrunkeelCustomPaytable::WeightEntry;
  static constexpr int kQueueLength = 5;
  // The all-held pause before a collect step and the royal-flush pause before the next deal.
  static constexpr float kAllHeldPause = 2.0f;
  static constexpr float kRoyalPause = 2.0f;

  static BrunkeelBonusManager* Instance();

  Engine::Ref<BrunkeelBonusDisplay> Display;
  // Raised once when a bonus round ends, with the bonus wins plus the triggering game's win.
  Engine::Event<int> AnnounceTotalWin;

  int TotalFreeGames = 0;
  int TotalFreeGamesPlayed = 0;
  std::array<int, kQueueLength> Multipliers{};
  bool InBonus = false;
  int TotalBonusWin = 0;
  int PreviousGameWin = 0;
  bool HasInterceptedDealState = false;

  // ---- rolls and grants
  bool RollForBonus();
  bool RollForReTrigger();
  int AddFreeGames();
  void AddMultipliers(int num);
  // A weighted pick: r in 0 .. total - 1, the first row whose running weight passes r; past every row the first
  // row's value (logged).
  static int GetRandomValueFrom(const std::vector<WeightEntry>& allWeights, int total);
  bool ShouldEndBonus() const;

  // ---- the round
  void OnCollectWinningsGameState();
  void UpdateBonusWin();
  bool InterceptWaitingForDealGameState();
  Engine::Routine StartBonusRound();
  Engine::Routine WaitForMultsThenContinue();
  void ReTrigger();
  void FinishBonus();
  void FreeGameBetTaken();
  void UpdateFreeGamesDisplay();
  void UpdateTotalBonusWinDisplay();

  // ---- the triggering game
  void SavePreviousGameState();
  void RestorePreviousGameState();
  int GetPreviousGameWin();

  // ---- test hooks, effective only where forced outcomes are allowed
  void SetGaff(bool on);
  void SetMultGaff(int value);
  void SetFreeGamesGaff(int value);
  bool GaffArmed() const { return _gaffNext; }
  int GaffMultValue() const { return _gaffMultValue; }
  int GaffFreeGamesValue() const { return _gaffFreeGamesValue; }
  int MaxMultiplier() const { return _maxMultiplier; }
  int MaxFreeGames() const { return _maxFreeGames; }

  // ---- bus handlers
  void OnPaytableSet(Paytable* paytable);
  void OnDealEvaluationsBegin(bool ignored);
  void OnRollUpFinished(float ignored);
  void OnDisplayStartTransition();
  void OnDisplayEndTransition();

  const std::array<bool, 5>& HeldArray() const { return _heldArray; }
  // Credits the player is owed and has not been paid yet: the triggering win and the bonus wins, from the
  // trigger to the end of the final credit roll-up.
  int UnpaidCredits() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Listen(bool add);
  void TakeRules(const BrunkeelCustomPaytable& rules);
  void CreditsPaid();

  bool _isTransitioning = false;
  int _totalFreeGameWeight = 0, _totalMultiplierWeight = 0;
  int _initialTriggerDenominator = 0, _retriggerPercentage = 0, _maxFreeGames = 0, _maxMultiplier = 0;
  std::vector<WeightEntry> _freeGameWeights, _multiplierWeights;
  bool _gaffNext = false;
  int _gaffMultValue = 0, _gaffFreeGamesValue = 0;
  std::array<bool, 5> _heldArray{};
  std::vector<HandResultType> _savedResultTypes;
  std::vector<std::array<Card, 5>> _previousHands;
  // Of PreviousGameWin, what the engine already put on the credits (a royal flush dealt in the triggering round).
  int _previousWinPaid = 0;
  bool _royalPaidByEngine = false;
  // From the trigger until the final roll-up has committed them, the bonus's credits are owed.
  bool _creditsOwed = false;
  Engine::EventHandle startHandle_, endHandle_;
};

}  // namespace Poker::Brunkeel
