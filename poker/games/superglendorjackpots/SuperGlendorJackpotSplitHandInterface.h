#pragma once
// SuperGlendorJackpotSplitHandInterface: the view of one hand of the jackpot game. A bonus result (a wheel-winning
// four of a kind with the bonus bet on) shows the bonus hand indicator instead of the plain one, its pay on the
// bonus win label. The view owns its hand's wheel and spin button: the manager activates the wheel, one press of
// the button spins it once, and the value it pays settles on the win segment beside the hand ("250 + 500" on the
// bonus label) until the next deal or until the bonus bet goes. Touching the win segment shows the wheel again.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/views/StandardHandInterfaces.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotWheelSegment.h"

namespace Poker::SuperGlendorJackpots {

class SuperGlendorJackpotWheel;

class SuperGlendorJackpotSplitHandInterface : public StandardNoSplitHandInterfaceBehaviour {
 public:
  static constexpr float kReviewSeconds = 3.5f;
  static constexpr float kNextWheelSeconds = 2;
  static constexpr float kFadeStep = 0.1f;

  // ---- set in the scene
  Engine::Ref<Engine::Image> winDisplaySegment;
  Engine::Ref<Engine::GameObject> bonusHandIndicator;
  Engine::Ref<Engine::Text> bonusHandLabel;
  Engine::Ref<Engine::Text> bonusWinLabel;
  Engine::Ref<Engine::Button> spinButton;
  Engine::Ref<SuperGlendorJackpotWheel> wheel;

  // ---- state
  int bonusResultWinnings = 0;
  bool wheelSpinClicked = false;
  Engine::Ref<Engine::GameObject> winAmountInstance;

  void HideHandIndicator() override;
  void Disable() override;
  void Enable() override;
  void BaseShowStandardEvaluation(HandResultType result) override;
  void BaseShowProspectiveEvaluation(int amount) override;
  void BaseShowFinalEvaluation(HandResultType result) override;
  void SetWinningIndicator(int amount) override;
  void ShowStandardEvaluation(HandResultType result) override;
  void ShowWinnings(HandResultType result, int amount) override;
  void SetCurrentBet(int bet) override;
  using StandardNoSplitHandInterfaceBehaviour::SetCurrentBet;

  void ShowIndicator(HandResultType result);
  static bool IsBonusResult(HandResultType result);
  void SetBonusWinningIndicator(int amount);
  void HideWinningSegmentBackground();
  void ActivateWheel();
  void DeactivateWheel();
  void JackpotSpinPressed();
  void SetJackpotButtonInteractable(bool interactable);
  void DeleteLastWheelIfApplicable();
  void SetWinSegmentInstantly(Engine::GameObject* valueImage, WheelColor color, float x, float y);
  Engine::Routine RevealWinningSegmentBackground(Engine::GameObject* valueImage, WheelColor color, float x, float y,
                                                 float seconds);
  void ReviewWheel();
  void ForceJackpotOnNextRound();
  // The wheel's slides: the bonus indicator back as the wheel goes, both indicators away as it comes.
  void ShowBonusIndicatorAgain();
  void HideBothIndicators();

 protected:
  void Start() override;

 private:
  HandResultType CurrentResult();
  void ShowSegment(Engine::GameObject* valueImage, WheelColor color, float x, float y);
  Engine::Routine ReviewThenHide();
};

}  // namespace Poker::SuperGlendorJackpots
