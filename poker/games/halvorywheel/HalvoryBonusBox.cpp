/*
 * Keeps the box's state in plain fields, copies it to the Animator when there is one, and lets
 * ShowLooks derive what is visible. Messages switch the bonus state and reset the box for a new
 * paytable, while Update runs the glow's alternation. SetWheelWin must come before
 * SetLastGame(true), because SetLastGame picks the prize picture from the stored wheelWin.
 */
#include "poker/games/halvorywheel/HalvoryBonusBox.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Time.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/halvorywheel/HalvoryBonusCard.h"

namespace Poker::HalvoryWheel {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

HalvoryBonusBox* HalvoryBonusBox::Instance() { return Engine::InstanceSlot<HalvoryBonusBox>::Get(); }

void HalvoryBonusBox::Awake() {
  Engine::InstanceSlot<HalvoryBonusBox>::Set(this);
  // An animator assigned in the scene takes precedence over one on this object.
  if (!_animator) _animator = gameObject()->GetComponent<Engine::Animator>();
  _wheelWinSprites.clear();
  // If two entries share a Win, the later one replaces the earlier.
  for (const WheelWinSpriteMap& entry : SerializedWheelWinSprites) _wheelWinSprites[entry.Win] = entry.Sprite;
  ShowLooks();
}

void HalvoryBonusBox::OnDestroy() { Engine::InstanceSlot<HalvoryBonusBox>::Release(this); }

void HalvoryBonusBox::Listen(bool add) {
  ::Poker::WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& active) { OnBonusBetChange(active); }});
  ::Poker::Wire<M::OnPaytableSet>(add, {this, [this](::Poker::Paytable* const& p) { OnPaytableSet(p); }});
}

void HalvoryBonusBox::Update() {
  if (!bonusActive) {
    // Resetting both values makes the next activation begin with TickState false for a full half
    // period.
    TickState = false;
    tickClock_ = 0;
    return;
  }
  tickClock_ += Engine::Time::deltaTime();
  if (tickSeconds > 0 && tickClock_ >= tickSeconds) {
    // The surplus is dropped, so there is at most one flip per frame. With tickSeconds at 0.3, a
    // clock that reaches 0.32 flips and restarts from 0. A tickSeconds of 0 or less stops the
    // alternation.
    tickClock_ = 0;
    TickState = !TickState;
  }
}

void HalvoryBonusBox::SetLastGame(bool paid) {
  lastGamePaid = paid;
  if (Engine::Animator* animator = _animator.Get()) animator->SetBool("lastGamePaid", paid);
  Engine::Image* prize = WheelWin.Get();
  if (!paid) {
    // Clearing the override also keeps ShowLooks from enabling the image until a new picture is
    // set.
    if (prize != nullptr) prize->overrideSprite = {};
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("showX");
  } else if (wheelWin > 0 && prize != nullptr) {
    // A prize without a picture leaves the image as it is.
    if (const auto found = _wheelWinSprites.find(wheelWin); found != _wheelWinSprites.end()) {
      prize->overrideSprite = found->second;
    }
  }
  ShowLooks();
}

// Stores the prize without refreshing the looks; the picture follows at the next SetLastGame.
void HalvoryBonusBox::SetWheelWin(int32_t prize) {
  wheelWin = prize;
  if (Engine::Animator* animator = _animator.Get()) animator->SetInteger("wheelWin", prize);
}

void HalvoryBonusBox::MoveX() {
  // Counted even when the box has no Animator.
  ++moveXCount;
  if (Engine::Animator* animator = _animator.Get()) {
    // A showX still waiting to be consumed would otherwise compete with moveX.
    animator->ResetTrigger("showX");
    animator->SetTrigger("moveX");
  }
}

void HalvoryBonusBox::OnBonusBetChange(bool active) {
  bonusActive = active;
  if (Engine::Animator* animator = _animator.Get()) animator->SetBool("bonusActive", active);
  ShowLooks();
}

void HalvoryBonusBox::OnPaytableSet(Paytable*) {
  // A new paytable wipes the last outcome, hides the resting symbol and turns the bonus look off,
  // in that order. The paytable itself is not read.
  SetLastGame(false);
  if (HalvoryBonusCard* card = HalvoryBonusCard::_instance()) card->Hide();
  OnBonusBetChange(false);
}

void HalvoryBonusBox::ShowLooks() {
  if (Engine::GameObject* look = activeLook.Get()) look->SetActive(bonusActive);
  // The prize picture shows only a wheel prize of the last game; a multiplier rests in the box as the symbol.
  const bool prizeShown = lastGamePaid && wheelWin > 0;
  if (Engine::GameObject* look = lastGameLook.Get()) look->SetActive(lastGamePaid);
  // Being enabled also requires a picture, so a prize without one does not show the image's
  // ordinary sprite.
  if (Engine::Image* prize = WheelWin.Get()) prize->SetEnabled(prizeShown && static_cast<bool>(prize->overrideSprite));
}

}  // namespace Poker::HalvoryWheel
