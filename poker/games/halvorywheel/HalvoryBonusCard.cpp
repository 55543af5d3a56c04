/*
 * Carries one feature outcome from loading to the dealer's callback. SetMultiplierWin and
 * SetWheelWin store the outcome and draw the card position it waits for; Trigger compares that
 * position with the card just dealt and starts AnimateBonusCard. That routine waits for the symbol
 * cycle, the hold or flash, and the slide to the box before it calls the dealer. A Multiplier
 * above 1 means a multiplier, and otherwise WheelWin decides, so the setters keep the two
 * exclusive.
 */
#include "poker/games/halvorywheel/HalvoryBonusCard.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "poker/games/halvory/HalvoryAudioManager.h"
#include "poker/games/halvorywheel/HalvoryBonusBox.h"
#include "poker/games/halvorywheel/HalvoryWheelDealer.h"
#include "poker/games/halvorywheel/HalvoryWheelFrameAnimator.h"
#include "poker/games/halvorywheel/HalvoryWheelHand.h"
#include "poker/games/halvorywheel/HalvoryWheelHandInterface.h"
#include "poker/games/halvorywheel/HalvoryWheelMultiplier.h"

namespace Poker::HalvoryWheel {

using Games::Poker::Halvory::HalvoryAudioManager;

HalvoryBonusCard* HalvoryBonusCard::_instance() { return Engine::InstanceSlot<HalvoryBonusCard>::Get(); }

void HalvoryBonusCard::Awake() {
  Engine::InstanceSlot<HalvoryBonusCard>::Set(this);
  if (HalvoryWheelFrameAnimator* cycler = animator.Get()) {
    _multiplierController = cycler->gameObject()->GetComponent<HalvoryWheelMultiplier>();
    _animatorParent = cycler->gameObject()->parent();
  }
  _canvasGroup = gameObject()->GetComponent<Engine::CanvasGroup>();
  _cardImage = gameObject()->GetComponent<Engine::Image>();
  // Comes last because Hide uses the cycler and the canvas group found above.
  Hide();
}

void HalvoryBonusCard::OnDestroy() { Engine::InstanceSlot<HalvoryBonusCard>::Release(this); }

void HalvoryBonusCard::SetMultiplierWin(int32_t multiplier) {
  WheelWin = false;
  Multiplier = multiplier;
  SetCardIndex();
}

void HalvoryBonusCard::SetWheelWin() {
  WheelWin = true;
  Multiplier = 1;
  SetCardIndex();
}

// No position is drawn: CardIndex keeps its old value, and Trigger refuses because nothing is
// loaded.
void HalvoryBonusCard::SetNoWin() {
  Multiplier = 1;
  WheelWin = false;
}

void HalvoryBonusCard::SetCardIndex() { CardIndex = Engine::Random::Range(0, 5); }

void HalvoryBonusCard::Hide() {
  if (HalvoryWheelFrameAnimator* cycler = animator.Get()) cycler->gameObject()->SetActive(false);
  // This object stays active and is merely transparent; the cycler's child object is what gets
  // switched off.
  if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = 0;
}

// With CardIndex 3 and Multiplier 4, positions 0 to 2 return false and 3 starts the reveal. A
// loaded multiplier of 1 reveals nothing. The outcome stays loaded afterwards, so a position
// should be asked once per deal.
bool HalvoryBonusCard::Trigger(int cardPosition) {
  if (cardPosition != CardIndex || (Multiplier <= 1 && !WheelWin)) return false;
  PlaceOver(cardPosition);
  if (HalvoryWheelMultiplier* symbol = _multiplierController.Get()) {
    // Clears what the previous multiplier reveal switched on, so the symbol starts its cycle
    // plain.
    symbol->ShowX = false;
    symbol->Glow = false;
  }
  if (HalvoryWheelFrameAnimator* cycler = animator.Get()) cycler->gameObject()->transform.localPosition = {0, 0, 0};
  // Set before the routine starts, because the routine is what clears it.
  revealing = true;
  StartRoutine(AnimateBonusCard());
  return true;
}

void HalvoryBonusCard::PlaceOver(int cardPosition) {
  HalvoryWheelDealer* dealer = HalvoryWheelDealer::_instance();
  HalvoryWheelHand* hand0 = dealer != nullptr ? dealer->GetHalvoryHand(0) : nullptr;
  auto* view = hand0 != nullptr ? dynamic_cast<HalvoryWheelHandInterface*>(hand0->GetInterface()) : nullptr;
  Engine::GameObject* card = view != nullptr ? view->GetCardButton(cardPosition) : nullptr;
  // If the dealer, the hand, its view or the card is missing, the bonus card is shown where it
  // already stands.
  if (card != nullptr) {
    Engine::Vector3 at = gameObject()->position();
    // Just x follows the dealt card; the bonus card's own height and depth are kept.
    at.x = card->position().x;
    gameObject()->SetPosition(at);
  }
  if (HalvoryWheelFrameAnimator* cycler = animator.Get()) {
    cycler->gameObject()->SetActive(true);
    cycler->gameObject()->transform.localPosition = {0, 0, 0};
  }
  // Undoes the disabling at the end of the previous reveal.
  if (Engine::Image* image = _cardImage.Get()) image->SetEnabled(true);
  if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = 1;
}

Engine::Routine HalvoryBonusCard::AnimateBonusCard() {
  HalvoryWheelFrameAnimator* cycler = animator.Get();
  // The multiplier doubles as the final frame number, so 5 settles on frame 5. It has to be set
  // before PlayAnimation runs.
  if (cycler != nullptr) cycler->_finalFrame = Multiplier > 1 ? Multiplier : HalvoryWheelFrameAnimator::Wheel;
  HalvoryAudioManager::PlayMultiplySpin();
  if (cycler != nullptr) co_await cycler->PlayAnimation();
  HalvoryAudioManager::PlayMultiplyHit();
  if (Multiplier > 1) {
    if (HalvoryWheelMultiplier* symbol = _multiplierController.Get()) symbol->Glow = true;
    co_await Engine::Seconds(CardWaitTime);
  } else if (HalvoryWheelMultiplier* symbol = _multiplierController.Get()) {
    co_await symbol->Flash();
  }
  co_await MoveMultiplierToBox();
  // The card face goes once the slide is over, leaving the symbol alone in the box. Disabling the
  // image rather than the object keeps the symbol, its child, visible.
  if (Engine::Image* image = _cardImage.Get()) image->SetEnabled(false);
  if (HalvoryWheelMultiplier* symbol = _multiplierController.Get()) {
    if (Multiplier > 1) {
      symbol->ShowX = true;
    } else {
      symbol->Wheel = true;
      symbol->AnimateWheel = true;
      symbol->Glow = true;
      // The start time is taken after the slide, so the wheel's animation counts from its arrival
      // in the box.
      symbol->WheelAnimationStartTime = Engine::Time::time();
      symbol->ResetElapsedTime();
    }
  }
  // Cleared before the callback, so the dealer already finds the reveal finished when it resumes.
  revealing = false;
  HalvoryWheelDealer* dealer = HalvoryWheelDealer::_instance();
  if (dealer == nullptr) co_return;
  if (Multiplier > 1) {
    dealer->HalvoryMultiplierAwarded(Multiplier);
  } else if (WheelWin) {
    dealer->HalvoryWheelAwarded();
  }
}

Engine::Routine HalvoryBonusCard::MoveMultiplierToBox() {
  Engine::GameObject* parent = _animatorParent.Get();
  const HalvoryBonusBox* box = HalvoryBonusBox::Instance();
  // Without a parent or a box the slide and the box's moveX are skipped, but the caller still goes
  // on to the dealer callback.
  if (parent == nullptr || box == nullptr) co_return;
  const float from = parent->position().x, to = box->gameObject()->position().x;
  // Speed is constant, so time follows distance: from x 100 to 1000 at 900 units per second takes
  // 1 second, and moveX starts at 0.9. A speed of 0 or less gives duration 0, and the symbol jumps
  // to the box.
  const float duration = MultiplierMoveSpeed > 0 ? std::abs(to - from) / MultiplierMoveSpeed : 0;
  // Started but not awaited, so its timer runs alongside the slide. A slide shorter than 0.1
  // seconds triggers moveX at once.
  StartRoutine(MoveXBeforeArrival(std::max(0.0f, duration - 0.1f)));
  Engine::Vector3 end = parent->position();
  end.x = to;
  if (duration <= 0) {
    parent->SetPosition(end);
    co_return;
  }
  co_await Engine::Tweens::Move(parent, end, duration).SetEase(Engine::Ease::Linear).WaitForCompletion();
}

Engine::Routine HalvoryBonusCard::MoveXBeforeArrival(float seconds) {
  if (seconds > 0) co_await Engine::Seconds(seconds);
  // The box is looked up after the wait, since it may have gone in the meantime.
  if (HalvoryBonusBox* box = HalvoryBonusBox::Instance()) box->MoveX();
}

}  // namespace Poker::HalvoryWheel
