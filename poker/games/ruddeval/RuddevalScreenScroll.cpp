/*
 * Drives the scroll as a chain of routines and one tween. StartScroll runs Scroll, which locks the
 * buttons, pauses the draw and waits; UpdateTargetHand then moves the content and, on arrival,
 * starts WaitForHandActivation, which ends by unlocking both. A round trip makes that last routine
 * start a second Scroll in the opposite direction. Button presses use UpdateTargetHand directly,
 * with no completion and no draw pause.
 */
#include "poker/games/ruddeval/RuddevalScreenScroll.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "poker/games/ruddeval/RuddevalAnimationController.h"
#include "poker/games/ruddeval/RuddevalBonusHandManager.h"
#include "poker/games/ruddeval/RuddevalDealingSystem.h"

namespace Poker::Ruddeval {

RuddevalScreenScroll* RuddevalScreenScroll::Instance() { return Engine::InstanceSlot<RuddevalScreenScroll>::Get(); }

void RuddevalScreenScroll::Awake() {
  Engine::InstanceSlot<RuddevalScreenScroll>::Set(this);
  AllowUserScrolling();
}

void RuddevalScreenScroll::OnDestroy() {
  // The tween moves scrollRect and its completion may capture this, so it must not outlive the
  // component.
  move_.Kill();
  Engine::InstanceSlot<RuddevalScreenScroll>::Release(this);
}

void RuddevalScreenScroll::OnEnable() {
  Engine::Log::Info("RuddevalScreenScroll: Buttons Set");
  if (Engine::Button* up = scrollUpBtn.Get()) upHandle_ = up->onClick.AddListener([this] { ScrollPressed(); });
  if (Engine::Button* down = scrollDownBtn.Get()) downHandle_ = down->onClick.AddListener([this] { ScrollPressed(); });
}

void RuddevalScreenScroll::OnDisable() {
  if (Engine::Button* up = scrollUpBtn.Get()) up->onClick.RemoveListener(upHandle_);
  if (Engine::Button* down = scrollDownBtn.Get()) down->onClick.RemoveListener(downHandle_);
}

// Only a y of exactly 0 counts as the bottom, so a press once a move has left 0 sends the content
// back to 0. A missing rect also reads as bottom.
bool RuddevalScreenScroll::IsBottom() const {
  const Engine::RectTransform* rect = scrollRect.Get();
  return rect == nullptr || rect->anchoredPosition().y == 0;
}

void RuddevalScreenScroll::ScrollPressed() { UpdateTargetHand(IsBottom(), nullptr); }

void RuddevalScreenScroll::UpdateTargetHand(bool isBottom, std::function<void()> completion) {
  Engine::RectTransform* rect = scrollRect.Get();
  // isBottom names the side being left: true goes to topScreenPosition, false to 0. With -800 the
  // target is -800; a positive setting such as 200 is clamped to 0.
  const float target = std::min(0.0f, isBottom ? topScreenPosition : 0.0f);
  if (rect == nullptr || rect->anchoredPosition().y == target) {
    // With nothing to move, the completion still runs at once; otherwise Scroll would never reach
    // the routine that resumes the draw.
    if (completion) completion();
    return;
  }
  move_.Kill();
  move_ = Engine::Tweens::AnchorPosY(rect, target, kScrollTime);
  if (completion) move_.OnComplete(std::move(completion));
}

void RuddevalScreenScroll::SetScrollButtonState(bool active) {
  for (const Engine::Ref<Engine::Button>& ref : {scrollUpBtn, scrollDownBtn}) {
    Engine::Button* button = ref.Get();
    if (button == nullptr) continue;
    button->SetEnabled(active);
    // The graphics are switched along with the button, since disabling the button alone would
    // leave its images drawn.
    for (Engine::Graphic* graphic : button->gameObject()->GetComponentsInChildren<Engine::Graphic>(true)) graphic->SetEnabled(active);
  }
}

void RuddevalScreenScroll::AllowUserScrolling() {
  isScrolling = false;
  for (const Engine::Ref<Engine::Button>& ref : {scrollUpBtn, scrollDownBtn}) {
    if (Engine::Button* button = ref.Get()) button->interactable = true;
  }
}

void RuddevalScreenScroll::StopUserScrolling() {
  isScrolling = true;
  for (const Engine::Ref<Engine::Button>& ref : {scrollUpBtn, scrollDownBtn}) {
    if (Engine::Button* button = ref.Get()) button->interactable = false;
  }
}

void RuddevalScreenScroll::SetDrawPause(bool paused) {
  if (RuddevalDealingSystem* dealer = RuddevalDealingSystem::Instance()) dealer->SetDrawPause(paused);
}

void RuddevalScreenScroll::StartScroll(bool scrollUp, float delay, bool scrollBack) {
  StartRoutine(Scroll(scrollUp, delay, scrollBack));
}

Engine::Routine RuddevalScreenScroll::Scroll(bool scrollUp, float delay, bool scrollBack) {
  StopUserScrolling();
  SetDrawPause(true);
  const RuddevalAnimationController* look = RuddevalAnimationController::Instance();
  const bool lightning = look != nullptr && (look->isMainLightningPlaying() || look->isHandLightningPlaying());
  // Without lightning the follow-up starts after about 0.75 + 0.3 = 1.05 seconds, with it after
  // 1.5 + 0.3 = 1.8.
  co_await Engine::Seconds(lightning ? kLightningWait : kWait);
  UpdateTargetHand(scrollUp, [this, scrollUp, delay, scrollBack] {
    StartRoutine(WaitForHandActivation(scrollUp, delay, scrollBack));
  });
}

Engine::Routine RuddevalScreenScroll::WaitForHandActivation(bool scrollUp, float delay, bool scrollBack) {
  if (scrollBack) {
    if (RuddevalBonusHandManager* manager = RuddevalBonusHandManager::Instance()) {
      manager->StartRoutine(manager->BonusWonAnimation());
    }
  } else {
    // On a one-way scroll the draw resumes on arrival, while the buttons stay locked until the
    // delay has passed.
    SetDrawPause(false);
  }
  co_await Engine::Seconds(delay);
  if (scrollBack) {
    if (RuddevalAnimationController* look = RuddevalAnimationController::Instance()) look->SetBackgroundFlames(true);
    // The return trip passes scrollBack as false, which stops the two routines from starting each
    // other forever.
    StartScroll(!scrollUp, 0, false);
  }
  AllowUserScrolling();
  SetDrawPause(false);
}

}  // namespace Poker::Ruddeval
