/*
 * Moves one content rect between three resting heights and keeps two flags, isBottom and isTop,
 * that say which one it is at or heading for; both false means the middle. The buttons and the
 * dealer's UpdateTargetHand change the flags beside each call to UpdateScrollPosition, which
 * itself only moves the rect. Code that calls UpdateScrollPosition directly has to set the flags
 * too, or later moves start from the wrong screen.
 */
#include "poker/games/halvoryprennick/HalvoryStacksCardScroll.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::HalvoryPrennick {

HalvoryStacksCardScroll* HalvoryStacksCardScroll::Instance() { return Engine::InstanceSlot<HalvoryStacksCardScroll>::Get(); }

void HalvoryStacksCardScroll::Awake() {
  Engine::InstanceSlot<HalvoryStacksCardScroll>::Set(this);
  SetScrollUpButtonActive(true);
  SetScrollDownButtonActive(false);
  if (Engine::Button* up = scrollUpBtn.Get()) up->onClick.AddListener([this] { ScrollUpPressed(); });
  if (Engine::Button* down = scrollDownBtn.Get()) down->onClick.AddListener([this] { ScrollDownPressed(); });
}

void HalvoryStacksCardScroll::Start() {
  isBottom = true;
  isTop = false;
}

void HalvoryStacksCardScroll::OnDestroy() { Engine::InstanceSlot<HalvoryStacksCardScroll>::Release(this); }

// These sizes decide where the top screen begins: with 5 base hands, hands 5 to 12 are on the
// middle screen and hand 13 is the first on top.
int HalvoryStacksCardScroll::SecondScreenHandAmountFor(int baseHands) {
  if (baseHands == 10) return 15;
  if (baseHands == 5) return 8;
  return 5;
}

void HalvoryStacksCardScroll::SetSecondScreenHandAmount() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  secondScreenHandAmount = SecondScreenHandAmountFor(dealer != nullptr ? dealer->HandCount() : 0);
}

// With a content height of 600 the middle is at -600 and the top at -1200. Without a rect the
// height counts as 0 and so does every target.
float HalvoryStacksCardScroll::TargetY(std::string_view position) const {
  const Engine::RectTransform* rect = scrollRect.Get();
  const float height = rect != nullptr ? rect->size().y : 0;
  if (position == "middle") return -height;
  if (position == "top") return -2 * height;
  return 0;
}

void HalvoryStacksCardScroll::UpdateScrollPosition(std::string_view position, std::function<void()> callback) {
  Engine::RectTransform* rect = scrollRect.Get();
  const float target = std::min(TargetY(position), 0.0f);
  // When there is no distance to cover the callback runs at once, inside this call; otherwise it
  // runs when the tween completes.
  if (rect == nullptr || rect->anchoredPosition().y == target) {
    if (callback) callback();
    return;
  }
  // The earlier move is stopped first, so two tweens do not pull the same rect to different
  // heights.
  move_.Kill();
  move_ = Engine::Tweens::AnchorPosY(rect, target, kMoveSeconds);
  if (callback) move_.OnComplete(std::move(callback));
}

// Moves up at most one screen per call: from the bottom, hand 13 of a 5-hand game leads to the
// middle only. When no branch applies nothing moves and the callback is dropped, so a caller must
// not depend on it being run.
void HalvoryStacksCardScroll::UpdateTargetHand(int handIndex, std::function<void()> callback) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  const int base = dealer != nullptr ? dealer->HandCount() : 0;
  if (handIndex < 1) {
    UpdateScrollPosition("bottom", std::move(callback));
    isBottom = true;
    isTop = false;
  } else if (handIndex >= base && isBottom && !isTop) {
    UpdateScrollPosition("middle", std::move(callback));
    isBottom = false;
    isTop = false;
  } else if (handIndex >= base + secondScreenHandAmount && !isBottom && !isTop) {
    UpdateScrollPosition("top", std::move(callback));
    isTop = true;
    isBottom = false;
  }
}

// Leaving the bottom brings the down button back, and reaching the top removes the up button, so a
// button is not offered where it has nowhere to go.
void HalvoryStacksCardScroll::ScrollUpPressed() {
  if (isBottom) {
    UpdateScrollPosition("middle");
    isBottom = false;
    SetScrollDownButtonActive(true);
  } else {
    UpdateScrollPosition("top");
    isTop = true;
    SetScrollUpButtonActive(false);
  }
}

void HalvoryStacksCardScroll::ScrollDownPressed() {
  if (isTop) {
    UpdateScrollPosition("middle");
    isTop = false;
    SetScrollUpButtonActive(true);
  } else {
    UpdateScrollPosition("bottom");
    isBottom = true;
    SetScrollDownButtonActive(false);
  }
}

void HalvoryStacksCardScroll::SetScrollUpButtonActive(bool active) {
  if (Engine::Button* button = scrollUpBtn.Get()) {
    button->interactable = active;
    button->gameObject()->SetActive(active);
  }
}

void HalvoryStacksCardScroll::SetScrollDownButtonActive(bool active) {
  if (Engine::Button* button = scrollDownBtn.Get()) {
    button->interactable = active;
    button->gameObject()->SetActive(active);
  }
}

void HalvoryStacksCardScroll::SetScrollButtonsActive(bool active) {
  if (!active) {
    SetScrollUpButtonActive(false);
    SetScrollDownButtonActive(false);
    return;
  }
  // Shows the buttons that lead somewhere but hides none: at the bottom only the up button
  // appears, in the middle both do. The flags must therefore be current before this is called.
  if (!isBottom) SetScrollDownButtonActive(true);
  if (!isTop) SetScrollUpButtonActive(true);
}

}  // namespace Poker::HalvoryPrennick
