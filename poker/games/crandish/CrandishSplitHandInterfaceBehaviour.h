#pragma once
// CrandishSplitHandInterfaceBehaviour: the view of one hand of the best-of-three-hands game, the split-bet view
// with four additions: the left banner (the featured hand's sign, or a swap sign that is itself the swap button),
// the deal-win and draw-win side plates whose amounts slide out beside the hand, the amount beside the result
// label (the label standing at one of two heights), and evaluation displays that depend on the bonus round:
// without it only hand 0 shows its dealt result; with it every hand shows its dealt and drawn wins on the plates.
//
// Animator states the scene's animators must have: banner "CrandishActive", "SwapActive", "CrandishDefault",
// "DefaultBlank"; deal plate "DealWinIntro", "DealWinOutro", "DealEnd", "DealInitial", "DefaultBlank"; draw plate
// "DrawWinIntro", "DrawWinOutro", "DefaultBlank".
//
// Timing: an amount slides toward winTextRightPosX at indicatorLabelSlideSpeed units/s for 1.05 s; the sliding
// flag stays set 1.1 s after the draw plate starts. The bonus manager and the dealing system drive the banner and
// the plates; the play screen waits on the sliding flag before it enables Draw.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Crandish {

class CrandishSplitHandInterfaceBehaviour : public StandardSplitHandInterfaceBehaviour {
 public:
  static constexpr float kSlideSeconds = 1.05f;
  static constexpr float kSlidingFlagSeconds = 1.1f;

  // ---- set in the scene
  Engine::Ref<Engine::Button> leftButton;
  Engine::Ref<Engine::Animator> leftAnimator;  // with the banner's picture on its object
  std::vector<Engine::Ref<Engine::Button>> staticCardButtons;
  Engine::Ref<Engine::GameObject> dealWinObject, drawWinObject;
  Engine::Ref<Engine::Text> dealWinText, drawWinText, winIndicatorAmountText;
  float winTextLeftPosX = 590;
  float winTextRightPosX = 660;
  float winIndicatorLabelCenterY = -35;
  float winIndicatorLabelUpperY = -28;
  float indicatorLabelSlideSpeed = 180;

  // ---- state
  Engine::Ref<Engine::Animator> dealIndicatorAnimator, drawIndicatorAnimator;
  bool dealIndicatorVisible = false, drawIndicatorVisible = false;
  bool waitToRevealDrawIndicator = true;
  bool isSlidingDrawIndicator = false;
  bool isCrandish = false;
  Engine::Vector3 leftAnimatorPosition{};
  HandResultType dealResult = HandResultType::Nothing;
  HandResultType drawResult = HandResultType::Nothing;

  // ---- overrides of the base view
  void Click(int slot) override;
  void GetSwipeZones() override;
  void HideHandIndicator() override;
  void BaseDisable() override;
  void BaseEnable() override;
  void BaseShowProspectiveEvaluation(int pretendWinnings) override;
  void BaseShowFinalEvaluation(HandResultType result) override;
  void ShowStandardEvaluation(HandResultType result) override;
  void ShowProspectiveEvaluation(int pretendWinnings) override;
  void ShowFinalEvaluation(HandResultType result) override;
  void BaseShowWinnings(HandResultType result, int winnings) override;
  void SetCurrentBet(int bet) override;
  using StandardSplitHandInterfaceBehaviour::SetCurrentBet;
  void SetGold(bool gold) override { bGold = gold; }

  // ---- the banner
  void SetCrandish(bool isFeatured);
  void FlashSwapSign();
  void RevealDefaultCrandishBanner();
  void HideCrandishBanners();
  void UnparentLeftAnimator(bool deactivateButton);
  void ReparentLeftAnimator();
  void ResetLeftAnimator();
  Engine::Routine RevealLeftAnimator(float delay);
  Engine::Routine HideLeftAnimator();
  void SwapButtonClicked();

  // ---- the side plates and the label
  void SetDealIndicator(bool visible, const std::string& amount);
  void ResetIndicators();
  Engine::Routine SetDealWinnings(int winnings);
  Engine::Routine SetDrawWinnings(int winnings, bool royalFlushDealt);
  Engine::Routine SlideDrawIndicator();
  void RevealSideDrawIndicator() { waitToRevealDrawIndicator = false; }
  void SetWinIndicatorLabelPositions(int winnings);

  bool IsSlidingDrawIndicator() const { return isSlidingDrawIndicator; }
  HandResultType GetDealResult() const { return dealResult; }
  HandResultType GetDrawResult() const { return drawResult; }
  // The banner's alpha (1 opaque), for the fades.
  float LeftAnimatorAlpha() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  static bool BonusActive();
  static bool Swapping();
  void PlayBanner(const char* state);
  void SetBannerAlpha(float alpha);
  static void SetTextX(Engine::Text* text, float x);
  void SetLabelY(float y);
  Engine::Routine SlideAmount(Engine::Text* text);
};

}  // namespace Poker::Crandish
