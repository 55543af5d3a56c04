#pragma once
// OssiricBonusManager: the eights wheel bonus. A dealt hand that qualifies (IsDeucesGame decides the table) while
// the bonus bet is on earns the bonus for the round (at most one a round); once the round's own win is settled the
// sequence runs, each step started by the completion of the one before:
//
//   PromptToStartBonus (music, prompt, flames) -> press or 120 s -> BeginBonusRound (bonus screen) -> 1 s ->
//   OnSpinPressed (draw, 1.25 s, 4 s turn) -> OnSpinComplete (sparkle, stop sound) -> [segment 0 of the first
//   spin: respin icon until touched or 120 s -> flip -> OnSpinPressed(respin)] -> bonus-win animation ->
//   RollupBonusWins (counter, d s) -> OnBonusRollupComplete (bet nag shows the win, screen hidden) ->
//   OnBonusScreenHidden (credits roll-up, d s, on this object) -> ContinueGame (the round is released).
//
// The draw: the first spin draws with the respin weights and the respin with the base ones (as the machine does;
// with no second set they are the same). The value of the segment where the last spin stops is the bonus win, an
// absolute credit amount: first spin 0/188/888/388/8888/288/1888/688 (segment 0 earns the respin), respin
// 8888/388/1888/788/18888/588/3888/1388. Unusable weights (missing, not one per segment, a negative weight, a
// zero sum) are replaced by equal weights and logged, so a spin always lands on a segment.
//
// Forced awards (the pick screen's buttons) count only where GaffChecker allows them and never in a tracked round.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/round/GameStateBehaviour.h"

namespace Poker {
class Paytable;
}

namespace Poker::Ossiric {

class DigitCounter;
class OssiricAnimationController;
class Wheel;

class OssiricBonusManager : public Engine::Behaviour {
 public:
  static constexpr int32_t WheelRespinSegment = 0;
  static constexpr int kSegments = 8;
  static constexpr float kSpinDelay = 1.0f, kTurnDelay = 1.25f, kRespinTimeout = 120;
  static constexpr std::array<int32_t, kSegments> kWheelSegmentValues = {0, 188, 888, 388, 8888, 288, 1888, 688};
  static constexpr std::array<int32_t, kSegments> kWheelRespinSegmentValues = {8888, 388, 1888, 788, 18888, 588, 3888, 1388};

  // ---- set in the scene
  Engine::Ref<Wheel> bonusWheel;
  Engine::Ref<DigitCounter> bonusWheelCounter;
  Engine::Ref<DigitCounter> betNagCounter;
  Engine::Ref<Engine::Image> handsLogoImage;
  std::string handsLogo_3, handsLogo_5;
  // ---- state
  bool BonusInitiated = false;
  bool awaitingRespin = false;
  bool gaffTriggerRespin = false;
  int32_t gaffedWheelIndex = -1;
  int32_t wheelWins = 0;
  bool betNagInitialised = false;
  bool betNagShowingWins = false;

  static OssiricBonusManager* Instance();

  bool BonusActive() const;
  static GameStateType CurrentGameState();
  static OssiricAnimationController* AnimationController();
  static std::vector<int32_t> WheelSegmentValues() { return {kWheelSegmentValues.begin(), kWheelSegmentValues.end()}; }
  static std::vector<int32_t> WheelRespinSegmentValues() {
    return {kWheelRespinSegmentValues.begin(), kWheelRespinSegmentValues.end()};
  }
  // The weights of the active paytable's OssiricBonusWeights, equal weights when they cannot be drawn from.
  std::vector<int32_t> WheelSegmentWeights() const;
  std::vector<int32_t> WheelRespinSegmentWeights() const;

  static bool DoesEvalAwardBonus(HandResultType eval);
  static bool IsDeucesGame(const Paytable* paytable);
  static bool IsEightsCategory(HandResultType eval);
  void InitiateBonus();
  void PromptToStartBonus();
  void BeginBonusRound();
  void OnBonusScreenRevealComplete();
  void InvokeSpin() { OnSpinPressed(false); }
  void InvokeRespin() { OnSpinPressed(true); }
  void OnSpinPressed(bool isRespin);
  void OnSpinComplete();
  void OnWheelSparkleAnimationComplete();
  void ShowRespinIcon();
  void OnRespinPressed();
  void RollupBonusWins();
  void OnBonusRollupComplete();
  void OnBonusScreenHidden();
  void ContinueGame();
  // Checks once a frame from the frame it starts in: a press of the primary pointer in that frame, or `timeout`
  // seconds waited, calls back and ends.
  Engine::Routine ListenForTouch(std::function<void()> callback, float timeout);
  // -1 when the weights give nothing to draw from.
  static int32_t GetWeightedSegment(const std::vector<int32_t>& weights);
  static int32_t GetWinForSegment(int32_t segment, bool isRespin);
  // Seconds: (w / 30) / t in whole numbers, t = 1, 2, 5, 10, 50, 100 above 100, 300, 1000, 5000, 10000.
  static float GetRollupDuration(int32_t totalWinnings);
  void ShowBetNagWins();
  void HideBetNagWins();
  void GaffWheelAward(int32_t index);
  void ResetGaffIndex();
  // Whether a forced award may be set or used now: allowed by GaffChecker, in a round that is not tracked.
  static bool ForcingAllowed();
  // The weights as drawn from: one non-negative weight per segment with a positive sum; otherwise equal weights.
  static std::vector<int32_t> UsableWeights(const std::vector<int32_t>& weights, const char* which);

  void OnDealEvaluationReceived(HandResultType eval);
  void OnDrawEvaluationReceived(HandResultType eval);
  void OnPaytableSet(Paytable* paytable);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
  Engine::EventHandle spinComplete_;
};

}  // namespace Poker::Ossiric
