/*
 * Runs the two award cards from their trigger to the handover to the dealer. The multiplier card's
 * Trigger passes the call on to the bonus-hands card, then each card that Arm accepts starts its
 * own CardAnimation. That routine awaits CycleAndFly, which spins the value, lets it glow and
 * flies it to the box, and then AnimationComplete reports the award. The award and CardIndex must
 * be set before the trigger, because Arm compares against both.
 */
#include "poker/games/halvoryprennick/HalvoryStacksBonusCards.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Random.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/halvory/HalvoryAudioManager.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusBoxes.h"
#include "poker/games/halvoryprennick/HalvoryStacksCardScroll.h"
#include "poker/games/halvoryprennick/HalvoryStacksDealer.h"
#include "poker/games/halvoryprennick/HalvoryStacksFrameAnimator.h"
#include "poker/games/halvoryprennick/HalvoryStacksMultiplier.h"

namespace Poker::HalvoryPrennick {

namespace {
using Games::Poker::Halvory::HalvoryAudioManager;
// Seconds by which the box's moveX trigger runs ahead of the card's arrival.
constexpr float kMoveXLead = 0.1f;
}  // namespace

// ================================================================ both cards

void HalvoryStacksCard::Awake() {
  rectTransform = &Engine::RectTransform::On(*gameObject());
  canvasGrp = gameObject()->GetComponent<Engine::CanvasGroup>();
  cardImage = gameObject()->GetComponent<Engine::Image>();
  // The value controller and the flying part are both found through the scene's animator. Without
  // it they stay null, and CycleAndFly skips the spin and the flight but still returns, so the
  // award is handed over all the same.
  if (HalvoryStacksFrameAnimator* cycle = animator.Get()) {
    multiplierController = cycle->gameObject()->GetComponent<HalvoryStacksMultiplier>();
    animatorParent = cycle->gameObject()->parent();
  }
}

void HalvoryStacksCard::PositionCard(int index) {
  HalvoryStacksDealer* dealer = HalvoryStacksDealer::Instance();
  Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  HandInterfaceBehaviour* view = hand0 != nullptr ? hand0->GetInterface() : nullptr;
  if (view != nullptr && index >= 0 && index < static_cast<int>(view->cardButtons.size())) {
    if (Engine::Button* button = view->cardButtons[static_cast<size_t>(index)].Get()) {
      // Only x is taken from the button; the card keeps its own height and depth. If the view or
      // the button is missing, the card is shown where it already stands.
      Engine::Vector3 at = gameObject()->position();
      at.x = button->gameObject()->position().x;
      gameObject()->SetPosition(at);
    }
  }
  Show();
}

void HalvoryStacksCard::Show() {
  if (HalvoryStacksMultiplier* value = multiplierController.Get()) value->gameObject()->SetActive(true);
  SetCardImage(true);
  if (Engine::GameObject* flying = animatorParent.Get()) flying->transform.localPosition = {};
  if (Engine::CanvasGroup* group = canvasGrp.Get()) group->alpha = 1;
}

bool HalvoryStacksCard::Arm(int index, int award) {
  // With CardIndex 2 and an award of 4, index 1 is refused and index 2 fires; with an award of 1
  // every index is refused. A refusal leaves the card untouched.
  if (index != CardIndex || award <= 1) return false;
  PositionCard(index);
  if (HalvoryStacksMultiplier* value = multiplierController.Get()) {
    value->showX = false;
    value->glow = false;
  }
  if (Engine::GameObject* flying = animatorParent.Get()) flying->transform.localPosition = {};
  return true;
}

void HalvoryStacksCard::HideBase() {
  // Hiding switches off the value's object and makes the card transparent, but the card's own
  // object stays active.
  if (HalvoryStacksMultiplier* value = multiplierController.Get()) value->gameObject()->SetActive(false);
  if (Engine::CanvasGroup* group = canvasGrp.Get()) group->alpha = 0;
}

void HalvoryStacksCard::SetCardImage(bool active) {
  if (Engine::Image* image = cardImage.Get()) image->SetEnabled(active);
}

Engine::Routine HalvoryStacksCard::CallMoveXAfter(HalvoryStacksBox* box, float seconds) {
  // The box is held by a Ref across the wait and looked up again afterwards, as it may be gone by
  // then.
  Engine::Ref<HalvoryStacksBox> target = box;
  // A flight shorter than the lead gives a negative time, and the box is then told at once.
  if (seconds > 0) co_await Engine::Seconds(seconds);
  if (HalvoryStacksBox* b = target.Get()) b->MoveX();
}

Engine::Routine HalvoryStacksCard::FlyTo(HalvoryStacksBox* box, float speed) {
  Engine::GameObject* flying = animatorParent.Get();
  if (flying == nullptr || box == nullptr) co_return;
  const Engine::Vector3 from = flying->position();
  const Engine::Vector3 to = box->gameObject()->position();
  const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
  // The time comes from the full distance although only x moves. With 300 across and 400 down the
  // distance is 500, so at speed 800 the flight lasts 0.625 s and MoveX comes after 0.525 s.
  const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  const float duration = speed > 0 ? distance / speed : 0;
  StartRoutine(CallMoveXAfter(box, duration - kMoveXLead));
  Engine::Vector3 end = from;
  end.x = to.x;
  // The tween is polled frame by frame so that the caller resumes, and hands over the award, after
  // the card has arrived.
  const Engine::TweenHandle move = Engine::Tweens::Move(flying, end, duration).SetEase(Engine::Ease::Linear);
  while (move.IsActive()) co_await Engine::NextFrame();
}

Engine::Routine HalvoryStacksCard::CycleAndFly(int award, HalvoryStacksBox* box, float speed, bool sound) {
  HalvoryStacksFrameAnimator* cycle = animator.Get();
  if (cycle != nullptr) {
    if (award > 1) cycle->SetMultiplierAsTarget(award);
    // The multiplier card passes sound as true and the bonus-hands card as false, so two cards
    // spinning together play the spin and hit sounds once.
    if (sound) HalvoryAudioManager::PlayMultiplySpin();
    co_await cycle->PlayAnimation();
  }
  if (sound) HalvoryAudioManager::PlayMultiplyHit();
  // The pause lets the glowing value be read before it leaves; an award of 1 goes straight on.
  if (award >= 2) {
    if (HalvoryStacksMultiplier* value = multiplierController.Get()) value->glow = true;
    co_await Engine::Seconds(cardWaitTime);
  }
  co_await FlyTo(box, speed);
}

// ================================================================ the multiplier card

HalvoryStacksBonusCard* HalvoryStacksBonusCard::Instance() { return Engine::InstanceSlot<HalvoryStacksBonusCard>::Get(); }

void HalvoryStacksBonusCard::Awake() {
  Engine::InstanceSlot<HalvoryStacksBonusCard>::Set(this);
  HalvoryStacksCard::Awake();
  Hide();
}

void HalvoryStacksBonusCard::OnDestroy() { Engine::InstanceSlot<HalvoryStacksBonusCard>::Release(this); }

bool HalvoryStacksBonusCard::Trigger(int index) {
  // The bonus-hands card sits one place to the right, so it gets index + 1: after card 2 it is
  // asked about 3. This comes before the multiplier's own test, so bonus hands can fire in a game
  // without a multiplier. The return value speaks for the multiplier card alone.
  if (HalvoryStacksBonusHandCard* hands = HalvoryStacksBonusHandCard::Instance()) hands->Trigger(index + 1);
  if (!Arm(index, Multiplier)) return false;
  StartRoutine(CardAnimation());
  return true;
}

Engine::Routine HalvoryStacksBonusCard::CardAnimation() {
  co_await CycleAndFly(Multiplier, HalvoryStacksBonusBox::Instance(), multiplierMoveSpeed, true);
  if (Multiplier > 1) {
    if (HalvoryStacksMultiplier* value = multiplierController.Get()) value->showX = true;
  }
  AnimationComplete();
}

void HalvoryStacksBonusCard::Hide() {
  // Clearing the flag also ends the Flashing loop, which HideCard leaves running because it just
  // switches off the two card images.
  isFlashing = false;
  HideBase();
}

void HalvoryStacksBonusCard::HideCard() {
  SetCardImage(false);
  if (HalvoryStacksBonusHandCard* hands = HalvoryStacksBonusHandCard::Instance()) hands->SetCardImage(false);
}

void HalvoryStacksBonusCard::AnimationComplete() {
  if (Multiplier <= 1) return;
  if (HalvoryStacksDealer* dealer = HalvoryStacksDealer::Instance()) {
    dealer->NextMultiplier = Multiplier;
    dealer->SetHandMultiplier(Multiplier);
  }
  // The flag must be set before the routine starts, since its loop runs only while the flag is
  // true.
  isFlashing = true;
  StartRoutine(Flashing());
}

Engine::Routine HalvoryStacksBonusCard::Flashing() {
  if (HalvoryStacksBonusBox* box = HalvoryStacksBonusBox::Instance()) box->tickState = false;
  while (isFlashing) {
    co_await Engine::Seconds(1);
    // Hide or StopFlashingMultiplier may have cleared the flag during the second's wait, so it is
    // tested again before the tick flips.
    if (!isFlashing) break;
    if (HalvoryStacksBonusBox* box = HalvoryStacksBonusBox::Instance()) box->tickState = !box->tickState;
  }
}

void HalvoryStacksBonusCard::SetMultiplierWin(int m) {
  Multiplier = m;
  SetCardIndex();
}

// The upper bound is exclusive, giving 0 to 3. Card 4 is left out so that the bonus-hands card
// still has a card to its right.
void HalvoryStacksBonusCard::SetCardIndex() { CardIndex = Engine::Random::Range(0, 4); }

// ================================================================ the bonus-hands card

HalvoryStacksBonusHandCard* HalvoryStacksBonusHandCard::Instance() {
  return Engine::InstanceSlot<HalvoryStacksBonusHandCard>::Get();
}

void HalvoryStacksBonusHandCard::Awake() {
  Engine::InstanceSlot<HalvoryStacksBonusHandCard>::Set(this);
  HalvoryStacksCard::Awake();
  Hide();
}

void HalvoryStacksBonusHandCard::OnDestroy() { Engine::InstanceSlot<HalvoryStacksBonusHandCard>::Release(this); }

bool HalvoryStacksBonusHandCard::Trigger(int index) {
  if (!Arm(index, BonusHands)) return false;
  StartRoutine(CardAnimation());
  return true;
}

Engine::Routine HalvoryStacksBonusHandCard::CardAnimation() {
  // The scroll buttons go off before the spin, and this routine does not turn them on again.
  if (HalvoryStacksCardScroll* scroll = HalvoryStacksCardScroll::Instance()) scroll->SetScrollButtonsActive(false);
  co_await CycleAndFly(BonusHands, HalvoryStacksBonusHandsBox::Instance(), bonusHandsMoveSpeed, false);
  if (BonusHands > 1) {
    // The value is a count of hands, so it is shown without the x that the multiplier card turns
    // on at this point.
    if (HalvoryStacksMultiplier* value = multiplierController.Get()) value->showX = false;
  }
  AnimationComplete();
}

void HalvoryStacksBonusHandCard::Hide() { HideBase(); }

void HalvoryStacksBonusHandCard::AnimationComplete() {
  // With a count of 1 or less the dealer is not called from here.
  if (BonusHands <= 1) return;
  if (HalvoryStacksDealer* dealer = HalvoryStacksDealer::Instance()) dealer->HalvoryBonusHandsAwarded(BonusHands);
}

void HalvoryStacksBonusHandCard::SetCardIndex() {
  HalvoryStacksBonusCard* multiplier = HalvoryStacksBonusCard::Instance();
  // Reads the multiplier card's index, so that one must be drawn first: a draw of 3 gives 4 here.
  // Drawing the multiplier again without repeating this call would leave the two cards no longer
  // side by side. Without a multiplier card the index is 1.
  CardIndex = (multiplier != nullptr ? multiplier->CardIndex : 0) + 1;
}

void HalvoryStacksBonusHandCard::SetBonusHandsWin(int h) {
  BonusHands = h;
  SetCardIndex();
}

}  // namespace Poker::HalvoryPrennick
