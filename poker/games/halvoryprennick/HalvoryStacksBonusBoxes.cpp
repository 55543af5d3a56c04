/*
 * Keeps the animator and the award picture of the two boxes in step with the round. The shared
 * base class does the work, and the two derived classes add an instance slot each, through which
 * the cards find their box. A card's flight ends in MoveX, while SetWheelWin followed by
 * SetLastGame(true) shows the award of the finished game.
 */
#include "poker/games/halvoryprennick/HalvoryStacksBonusBoxes.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusCards.h"

namespace Poker::HalvoryPrennick {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void HalvoryStacksBox::Awake() {
  animator = gameObject()->GetComponent<Engine::Animator>();
  // The scene's list becomes a map for lookup by win; if two entries share a win, the later one
  // replaces the earlier.
  for (const HalvoryStacksWheelWinSprite& entry : serializedWheelWinSprites) winSprites_[entry.Win] = entry.Sprite;
}

void HalvoryStacksBox::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& active) { OnBonusBetChange(active); }});
}

void HalvoryStacksBox::OnPaytableSet(Paytable*) {
  SetLastGame(false);
  // Each enabled box runs this for the same card, which does no harm because Hide just sets the
  // same hidden state again.
  if (HalvoryStacksBonusCard* card = HalvoryStacksBonusCard::Instance()) card->Hide();
  OnBonusBetChange(false);
}

void HalvoryStacksBox::OnBonusBetChange(bool active) {
  if (Engine::Animator* a = animator.Get()) a->SetBool(kBonusActive, active);
}

void HalvoryStacksBox::SetLastGame(bool isLastGame) {
  Engine::Animator* a = animator.Get();
  if (a != nullptr) a->SetBool(kLastGamePaid, isLastGame);
  if (!isLastGame) {
    // Dropping the override lets the image's own sprite show again.
    if (Engine::Image* image = wheelWin.Get()) image->overrideSprite = {};
    if (a != nullptr) a->SetTrigger(kShowX);
    return;
  }
  // The win is read back from the animator, its one store here, so SetWheelWin has to come before
  // SetLastGame(true). A win of 0 or one without a picture leaves the image as it is.
  const int win = a != nullptr ? a->GetInteger(kWheelWin) : 0;
  if (win <= 0) return;
  const auto found = winSprites_.find(win);
  if (found == winSprites_.end()) return;
  if (Engine::Image* image = wheelWin.Get()) image->overrideSprite = found->second;
}

void HalvoryStacksBox::MoveX() {
  Engine::Animator* a = animator.Get();
  if (a == nullptr) return;
  // A showX still waiting from SetLastGame(false) is withdrawn, so that it cannot compete with the
  // arrival.
  a->ResetTrigger(kShowX);
  a->SetTrigger(kMoveX);
}

void HalvoryStacksBox::SetWheelWin(int win) {
  if (Engine::Animator* a = animator.Get()) a->SetInteger(kWheelWin, win);
}

HalvoryStacksBonusBox* HalvoryStacksBonusBox::Instance() { return Engine::InstanceSlot<HalvoryStacksBonusBox>::Get(); }

void HalvoryStacksBonusBox::Awake() {
  Engine::InstanceSlot<HalvoryStacksBonusBox>::Set(this);
  // The base Awake must still run, or the box has no animator and an empty picture map.
  HalvoryStacksBox::Awake();
}

void HalvoryStacksBonusBox::OnDestroy() { Engine::InstanceSlot<HalvoryStacksBonusBox>::Release(this); }

HalvoryStacksBonusHandsBox* HalvoryStacksBonusHandsBox::Instance() {
  return Engine::InstanceSlot<HalvoryStacksBonusHandsBox>::Get();
}

void HalvoryStacksBonusHandsBox::Awake() {
  Engine::InstanceSlot<HalvoryStacksBonusHandsBox>::Set(this);
  HalvoryStacksBox::Awake();
}

void HalvoryStacksBonusHandsBox::OnDestroy() { Engine::InstanceSlot<HalvoryStacksBonusHandsBox>::Release(this); }

}  // namespace Poker::HalvoryPrennick
