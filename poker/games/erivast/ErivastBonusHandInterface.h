#pragma once
// ErivastBonusHandInterface: the view of a bonus hand. It pays the hand into the round's bonus wins when it shows
// the final evaluation (once per hand and round), colours the result indicator (yellow for a royal flush, red
// otherwise), shows it at 70 % while its window is enlarged and flashes it during the roll-up. It does not listen
// to the engine's hide-held-marks and pay-table messages: the dealing system drives it.
#include "engine/core/Color.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "poker/core/views/HandInterfaceBehaviour.h"

namespace Poker::Erivast {

class ErivastBonusHandInterface : public HandInterfaceBehaviour {
 public:
  static constexpr float kIndicatorTweenSeconds = 1.19f;
  static constexpr float kFlashSeconds = 1.0f;

  // ---- set in the scene
  Engine::Color indicatorRedColor = Engine::Color::FromBytes(189, 3, 12, 255);
  Engine::Color indicatorYellowColor = Engine::Color::FromBytes(255, 255, 0, 255);

  // ---- state
  int bonusRound = 1;
  Engine::Vector3 handIndicatorNormalScale{1, 1, 1};
  Engine::Vector3 handIndicatorReducedScale{0.7f, 0.7f, 1};
  bool flashIndicator = false;

  void BaseShowFinalEvaluation(HandResultType result) override;
  void ShowFinalEvaluation(HandResultType result) override { BaseShowFinalEvaluation(result); }
  void FlashHandIndicators();
  void ResetBonusHands();
  void HideHandIndicator() override;
  void ReduceHandIndicatorSize();
  void IncreaseHandIndicatorSize();
  void StartBase() override;

 protected:
  void Start() override;
  void Listen(bool add) override { (void)add; }

 private:
  Engine::Routine FlashWinIndicators();
};

}  // namespace Poker::Erivast
