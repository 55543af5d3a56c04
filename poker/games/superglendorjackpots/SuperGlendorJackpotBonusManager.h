#pragma once
// SuperGlendorJackpotBonusManager: the wheel spins of the jackpot game. With the bonus bet on (every hand at 5 and
// its bonus coin), each hand that ends in a wheel-winning four of a kind earns one spin of its own wheel. The
// round's totals wait until every spin earned has been made: the dealing system asks SpinsPending, and the last
// spin's end asks for the totals again (TotalWinnings).
//
// Wheel-winning results: FourTwoPlusAce, FourW, RoyalFlush_Wild, the kicker fours (FourOfAKind_AceKicker,
// _234Kicker, _Aces, _234, _5ThruK), and FourOfAKind outside the deuces game types.
//
// Per round: the deal resets every wheel; each final result is stored and may earn a spin; 1 s after the last
// hand's result the earning wheels slide in; each spin's end counts the spin off; the count-up's end slides the
// wheels away. A wheel whose paytable has no weights has nothing to draw: its hand earns no spin (logged), so a
// round is never held for a spin that cannot be made.
//
// Play modes: tracked play stores each spin's result (and a restarted game shows the last stored one until the
// next deal); training play stores nothing and removes what a wheel shows.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {
class Paytable;
}

namespace Poker::SuperGlendorJackpots {

class SuperGlendorJackpotSplitHandInterface;

class SuperGlendorJackpotBonusManager : public Engine::Behaviour {
 public:
  static constexpr int kWinValues = 11;
  static constexpr float kActivateDelaySeconds = 1;
  using Weights = std::array<int32_t, kWinValues>;

  // ---- state
  int evaluationHand = 0;
  int spinsRemaining = 0;  // never reset by a deal: a restarted round still owes what it earned
  bool isWheelCurrentlySpinning = false;
  bool wheelWonOnThisRound = false;
  std::vector<HandResultType> results;
  std::vector<Engine::Ref<SuperGlendorJackpotSplitHandInterface>> handInterfaces;
  bool doSaveWheels = false;

  static SuperGlendorJackpotBonusManager* GetInstance();

  // The weights of the eleven win values for a game type and paytable family; all zero outside the table.
  static Weights WeightsFor(GameType type, GameFamily family);

  void TrackingModeStarted(bool ignored);
  void TrainingModeStarted(bool ignored);
  void OnDeal(float ignored);
  void onEvaluationsBegin(bool ignored);
  void onFinalEvaluationReceived(HandResultType result);
  static bool IsBonusBet();
  static bool IsFourOfAKind(HandResultType result);
  static bool IsFourOfAKind(HandResultType result, GameType type);  // the same in a game of that type
  bool IsDrawBonus(int hand) const;
  static bool IsDeucesGame();
  void ActivateWheelsWhereValid();
  void SetWheelVals(GameType type, GameFamily family);
  void OnPaytableSet(Paytable* paytable);
  void OnBonusBetChanges(bool on);
  void OnRollupFinished(float ignored);
  void HideWheels();
  bool IsWheelSpinning() const { return isWheelCurrentlySpinning; }
  void SetWheelSpinning(bool spinning);
  void AllSpinsComplete();
  void SetJackpotButtonsInteractableState(bool interactable);
  int GetSpinsRemaining() const { return spinsRemaining; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
  // Tracked play shows each wheel's stored spin of the active paytable.
  void RestoreStoredSpins();
  Engine::Routine RestoreOnceBetsAreSet();
  bool started_ = false;
  bool restoreReady_ = false;  // the scene's first bet is placed
  template <class Visit>
  void ForEachView(Visit visit);
  Engine::EventHandle playModeHandle_;
};

}  // namespace Poker::SuperGlendorJackpots
