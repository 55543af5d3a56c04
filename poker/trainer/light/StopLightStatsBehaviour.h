#pragma once
// StopLightStatsBehaviour: grades the holds the advice light judges and keeps the light's statistics.
//
// A judged hold (VerifyStopLightScenario) is graded against the strategy table of the paytable's standard or
// bonus family and answered through the scenario's callbacks: 1 with the matching best hold, or 2 (second-best
// value) or 3 (anything else) with the highest best hold pattern. Only a hand's first judged attempt counts: a
// hand played, and a hand correct when that attempt was a best hold; ResetStopLightAttempts (the end of every
// draw) makes the next attempt a first one.
//
// Stored settings (ints, missing = 0): the game menu's Game name followed by uniqueHandsPlayedVariableName
// ("HandsPlayed") and uniqueHandsCorrectVariableName ("HandsCorrect"); the bare names without a game menu. The
// counts are class-wide, reloaded at start and at every paytable change.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/round/StopLightScenario.h"

namespace Poker {
class Paytable;
}

namespace Common::Stoplight {

class StopLightStatsBehaviour : public Engine::Behaviour {
 public:
  static int HandsPlayed;
  static int HandsCorrect;
  static bool bFirstAttempt;

  static StopLightStatsBehaviour* Instance();

  // ---- set in the scene
  std::string uniqueHandsPlayedVariableName = "HandsPlayed";
  std::string uniqueHandsCorrectVariableName = "HandsCorrect";

  Poker::GameFamily standardFamily = Poker::GameFamily::F0SF1;
  Poker::GameFamily bonusFamily = Poker::GameFamily::F0SF1;

  virtual void StatsRequested(float ignored);
  virtual void VerifyScenario(const StopLightScenario& scenario);

  // Both counts 0, shown and stored (the shell, after the player confirms the reset).
  static void Reset();
  // 0 without hands played, else the share of correct hands in per cent, truncated.
  static int Percentage();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
  void OnPaytableSet(Poker::Paytable* paytable);
  void LoadCounts();
  void CountPlayed();
  void CountCorrect();
  static void SendPercentage();
  Engine::Routine RequestNextFrame();
};

}  // namespace Common::Stoplight
