/*
 * Slides the stack of hands between the main hands and the bonus hands, and moves a frame and
 * swaps two labels to match. Scroll position 0 shows the main hands, and targets for higher hands
 * are negative. The button and direct calls both go through UpdateTargetHand, which starts the
 * content and frame moves together. SetBonusHands must come before a button press that should
 * reach the current top hand.
 */
#include "poker/games/delvonihigh/DelvoniHighCardScroll.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "poker/games/delvonihigh/DelvoniHighBonusUI.h"
#include "poker/games/delvonihigh/DelvoniHighDealer.h"
#include "poker/games/delvonihigh/DelvoniHighHand.h"

namespace Poker::DelvoniHigh {

namespace {
using Engine::Show;
}  // namespace

DelvoniHighCardScroll* DelvoniHighCardScroll::Instance() { return Engine::InstanceSlot<DelvoniHighCardScroll>::Get(); }

void DelvoniHighCardScroll::Awake() {
  Engine::InstanceSlot<DelvoniHighCardScroll>::Set(this);
  AllowUserScrolling();
  if (Engine::Button* button = scrollBtn.Get()) button->onClick.AddListener([this] { ScrollPressed(); });
  Show(bonusLabel, false);
  Show(mainLabel, true);
}

void DelvoniHighCardScroll::Start() {
  if (const DelvoniHighDealer* dealer = DelvoniHighDealer::Instance()) normalHands = dealer->HandCount();
}

void DelvoniHighCardScroll::OnDestroy() {
  // Both moves are stopped here so that neither outlives the component.
  contentMove_.Kill();
  frameMove_.Kill();
  Engine::InstanceSlot<DelvoniHighCardScroll>::Release(this);
}

float DelvoniHighCardScroll::ScrollPosition() const {
  Engine::GameObject* content = scrollRect.Get();
  return content != nullptr ? Engine::RectTransform::On(*content).anchoredPosition().y : 0;
}

void DelvoniHighCardScroll::AllowUserScrolling() {
  if (Engine::Button* button = scrollBtn.Get()) button->interactable = true;
}

void DelvoniHighCardScroll::StopUserScrolling() {
  if (Engine::Button* button = scrollBtn.Get()) button->interactable = false;
}

// Lowers the hand's height by handShift hand heights: a hand at 900 with a shift of 2 gives 900 -
// 2 x HAND_HEIGHT. A hand that is not found counts as height 0.
float DelvoniHighCardScroll::CalculateHandYPos(int handIndex, int handShift) const {
  const DelvoniHighDealer* dealer = DelvoniHighDealer::Instance();
  DelvoniHighHand* hand = dealer != nullptr ? dealer->GetHandAll(handIndex) : nullptr;
  const float y = hand != nullptr ? hand->GetYPos() : 0;
  return y - static_cast<float>(handShift) * HAND_HEIGHT;
}

void DelvoniHighCardScroll::UpdateTargetHand(int handIndex, std::function<void()> completionCallback) {
  // The content moves opposite to the hand it reveals, hence the minus sign; any main hand aims at
  // 0.
  const float aim = handIndex < normalHands ? 0 : -CalculateHandYPos(handIndex, NUM_HANDS_SHIFT);
  // The callback can run inside this call, before it returns, so a caller must have its own state
  // ready first.
  if (aim == ScrollPosition()) {
    if (completionCallback) completionCallback();
    return;
  }
  contentMove_.Kill();
  // An aim of 40 is cut to 0, so the content does not pass the bottom position. For the top hand
  // the target is also held at or below MIN_SCROLL_Y.
  float target = std::min(aim, 0.0f);
  if (handIndex == BonusHands && target > MIN_SCROLL_Y) target = MIN_SCROLL_Y;
  MoveMachineRectangle(target);
  Engine::GameObject* content = scrollRect.Get();
  if (content == nullptr) {
    // With nothing to move, the callback still runs, so a caller waiting for it can go on.
    if (completionCallback) completionCallback();
    return;
  }
  contentMove_ = Engine::Tweens::AnchorPosY(&Engine::RectTransform::On(*content), target, DURATION);
  if (completionCallback) contentMove_.OnComplete(std::move(completionCallback));
}

void DelvoniHighCardScroll::MoveMachineRectangle(float yTarget) {
  frameMove_.Kill();
  // The exact comparison works because main hands and the cut in UpdateTargetHand give exactly 0.
  const bool bottom = yTarget == 0;
  Show(mainLabel, bottom);
  Show(bonusLabel, !bottom);
  if (Engine::GameObject* frame = rectangle.Get()) {
    frameMove_ = Engine::Tweens::AnchorPosY(&Engine::RectTransform::On(*frame), bottom ? Y_BOT : Y_TOP, DURATION);
  }
}

void DelvoniHighCardScroll::ScrollPressed() {
  if (IsBottom()) {
    UpdateTargetHand(BonusHands);
  } else {
    UpdateTargetHand(0);
  }
}

void DelvoniHighCardScroll::SetBonusHands(int numHands) {
  BonusHands = numHands;
  // The count serves as the index of the top hand; the panel sits two hand heights below that
  // hand's position, or at MIN_Y if that is higher.
  if (DelvoniHighBonusUI* panel = DelvoniHighBonusUI::Instance()) panel->SetYPosition(CalculateHandYPos(numHands, 2));
}

}  // namespace Poker::DelvoniHigh
