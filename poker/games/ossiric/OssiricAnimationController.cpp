/*
 * Drives the bonus round's animators and hands control back to the caller through callbacks when a
 * clip ends. Most steps set an animator parameter and wait through OnEndOnly, which leaves a
 * single handler on that animator's listener; where an object or listener is absent, the callback
 * runs at once so the round can go on. The spin prompt ends by a press or a timeout, and both go
 * through StartWheel. FlipWheel chains the fireball clip to the wheel clip. During a spin the
 * fireball is made a child of the turning wheel, then put back.
 */
#include "poker/games/ossiric/OssiricAnimationController.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/PublicMessenger.h"
#include "foundation/ui/AnimationEvents.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/ossiric/OssiricAudio.h"
#include "poker/games/ossiric/OssiricBonusManager.h"
#include "poker/games/ossiric/OssiricFireballAnimationCallback.h"

namespace Poker::Ossiric {

namespace {
using Common::Core::Animation::OnAnimationCompleteListener;
using P = Common::Core::PublicMessengerMessageType;
// A bool on most of these animators but a trigger on the dragon and sparkle ones, so each animator
// has to declare it with the matching type.
constexpr const char* kDoPlay = "doPlay";
// Invoke and CancelInvoke find the pending call by this text, so both must be given the same name.
constexpr const char* kPlaySpinPrompt = "PlaySpinPrompt";
constexpr const char* kDragonSwirl = "OnStartDragonSwirlSound";
constexpr float kRespinFadeIn = 0.3f, kRespinGrow = 0.5f, kRespinPulse = 0.5f, kRespinPulseScale = 0.8f, kRespinHide = 0.5f;

Engine::GameObject* ObjectOf(const Engine::Ref<Engine::Animator>& animator) {
  return animator ? animator->gameObject() : nullptr;
}
// Gives null for an empty animator reference as well as for an absent component, so callers need
// one check.
template <class C>
C* On(const Engine::Ref<Engine::Animator>& animator) {
  Engine::GameObject* object = ObjectOf(animator);
  return object != nullptr ? object->GetComponent<C>() : nullptr;
}
void SetBool(const Engine::Ref<Engine::Animator>& animator, const char* name, bool value) {
  if (animator) animator->SetBool(name, value);
}
void Trigger(const Engine::Ref<Engine::Animator>& animator, const char* name) {
  if (animator) animator->SetTrigger(name);
}
}  // namespace

OssiricAnimationController* OssiricAnimationController::Instance() { return Engine::InstanceSlot<OssiricAnimationController>::Get(); }

void OssiricAnimationController::Awake() {
  Engine::InstanceSlot<OssiricAnimationController>::Set(this);
  // The place among the siblings is read here, before a spin can move the fireball; OnSpinComplete
  // puts it back by this index.
  if (Engine::GameObject* fireball = ObjectOf(fireballAnimator)) normalFireballSiblingIndex = fireball->GetSiblingIndex();
  if (Wheel* w = wheel.Get()) fireballHome_ = w->gameObject();
}

void OssiricAnimationController::OnDestroy() { Engine::InstanceSlot<OssiricAnimationController>::Release(this); }

void OssiricAnimationController::Start() {
  if (Engine::GameObject* sparkle = ObjectOf(sparkleAnimator)) sparkle->SetActive(false);
  if (Engine::GameObject* prompt = ObjectOf(pressToSpinAnimator)) {
    if (auto* image = prompt->GetComponent<Engine::Image>()) image->color.a = 1;
    // The prompt takes a press only from the end of its first clip, once its click handler is on.
    if (auto* button = prompt->GetComponent<Engine::Button>()) button->interactable = false;
    prompt->SetActive(false);
  }
  // Instant means tweens of zero length, which leave the icon at scale 0 and alpha 0 until
  // ShowRespin.
  HideRespin(true);
}

void OssiricAnimationController::OnEnable() {
  if (Wheel* w = wheel.Get()) {
    // The returned handles are kept so that OnDisable removes just these two handlers from the
    // wheel.
    spinStart_ = w->OnSpinStart.Add([this] { OnSpinStart(); });
    spinComplete_ = w->OnSpinComplete.Add([this] { OnSpinComplete(); });
  }
  Listen(true);
}

void OssiricAnimationController::Listen(bool add) {
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& on) { OnBonusBetChanged(on); }});
}

void OssiricAnimationController::OnDisable() {
  if (Wheel* w = wheel.Get()) {
    w->OnSpinStart.Remove(spinStart_);
    w->OnSpinComplete.Remove(spinComplete_);
  }
  Listen(false);
}

OnAnimationCompleteListener* OssiricAnimationController::GetAnimCompleteListenerFromAnimator(Engine::Animator* animator) {
  return animator != nullptr ? animator->gameObject()->GetComponent<OnAnimationCompleteListener>() : nullptr;
}

// Clears every earlier handler before adding its own, so two waits on one animator cannot overlap:
// the later one wins. The handler stays subscribed after it has run and would run again at the
// next clip end, which is why callers unsubscribe when they want a single call.
void OssiricAnimationController::OnEndOnly(Engine::Animator* animator, std::function<void()> then) {
  OnAnimationCompleteListener* listener = GetAnimCompleteListenerFromAnimator(animator);
  if (listener == nullptr) {
    // A scene without the clip's end event would hold the bonus for good; go on at once instead.
    if (then) then();
    return;
  }
  listener->UnsubscribeAllHandlers();
  listener->OnAnimationComplete.Add([then = std::move(then)](Engine::GameObject*) {
    if (then) then();
  });
}

// ---- the bet nag -----------------------------------------------------------------------------------------------

void OssiricAnimationController::SetBetNagType(bool isDeuces) {
  // The bool goes in before the trigger, so the transition it fires sees the new game type.
  SetBool(betNagAnimator, "isDeuces", isDeuces);
  Trigger(betNagAnimator, "setGameType");
}

void OssiricAnimationController::OnBonusBetChanged(bool isBonusBet) {
  SetBool(betNagAnimator, "bonusBet", isBonusBet);
  if (isBonusBet) {
    betNagCoroutine = StartRoutine(BetNagRepeat());
  } else if (betNagCoroutine) {
    StopRoutine(betNagCoroutine);
    // Cleared so that a second switch-off does not try to stop the same routine again.
    betNagCoroutine = {};
  }
}

// Has no exit of its own; OnBonusBetChanged stops it. The wait comes first, so the nag first plays
// one full interval after the bonus bet goes on.
Engine::Routine OssiricAnimationController::BetNagRepeat() {
  while (true) {
    co_await Engine::Seconds(kBetNagRepeat);
    Trigger(betNagAnimator, "on");
  }
}

void OssiricAnimationController::ShowBetNagWins() { SetBool(betNagAnimator, "wheelWins", true); }
void OssiricAnimationController::HideBetNagWins() { SetBool(betNagAnimator, "wheelWins", false); }

// ---- the bonus screen ------------------------------------------------------------------------------------------

void OssiricAnimationController::ShowBonusScreen(Callback callback) {
  SetBool(topScreenAimAnimator, kDoPlay, true);
  OnEndOnly(topScreenAimAnimator.Get(), [this, callback = std::move(callback)] {
    // Unsubscribes before the callback, since the callback may start a new wait on this animator,
    // and clearing afterwards would remove that wait's handler.
    if (auto* l = GetAnimCompleteListenerFromAnimator(topScreenAimAnimator.Get())) l->UnsubscribeAllHandlers();
    if (callback) callback();
  });
}

void OssiricAnimationController::HideBonusScreen(Callback callback) {
  SetBool(topScreenAimAnimator, kDoPlay, false);
  OnEndOnly(topScreenAimAnimator.Get(), [this, callback = std::move(callback)] {
    if (auto* l = GetAnimCompleteListenerFromAnimator(topScreenAimAnimator.Get())) l->UnsubscribeAllHandlers();
    // The wheel and the win display are reset only after the closing clip has ended, not while the
    // screen is still on its way out.
    ResetWheelFlip();
    HideBonusWinAnimator();
    if (callback) callback();
  });
}

// ---- the spin prompt -------------------------------------------------------------------------------------------

void OssiricAnimationController::ShowPressToSpinAnimator(Callback callback) {
  Engine::GameObject* prompt = ObjectOf(pressToSpinAnimator);
  // With no prompt to press, the wheel's callback runs straight away instead of waiting for a
  // press that cannot come.
  if (prompt == nullptr) {
    if (callback) callback();
    return;
  }
  prompt->SetActive(true);
  auto* image = prompt->GetComponent<Engine::Image>();
  // Runs once the prompt has faded in, or at once when it has no image. The callback is copied
  // into both the timer and the click handler, as either may be the one to start the wheel.
  const auto faded = [this, callback = std::move(callback)] {
    SetBool(pressToSpinAnimator, kDoPlay, true);
    PlaySpinPrompt();
    wheelTimer_ = StartRoutine(WheelTimer(callback));
    if (auto* button = On<Engine::Button>(pressToSpinAnimator)) {
      button->onClick.AddListener([this, callback] {
        // Stops the timeout first; otherwise it would start the wheel a second time after the
        // press.
        if (wheelTimer_) StopRoutine(wheelTimer_);
        wheelTimer_ = {};
        StartWheel(callback);
      });
    }
    // Each end of the prompt's clip lets the button be pressed and repeats the prompt's call a little later.
    OnEndOnly(pressToSpinAnimator.Get(), [this] {
      // Drops a repeat that is still pending, so clip ends that follow closely do not pile up
      // several calls.
      CancelInvoke(kPlaySpinPrompt);
      Invoke(kPlaySpinPrompt, [this] { PlaySpinPrompt(); }, kPromptRepeat);
      if (auto* button = On<Engine::Button>(pressToSpinAnimator)) button->interactable = true;
    });
  };
  if (image == nullptr) {
    faded();
    return;
  }
  Engine::Tweens::Fade(image, 1, kPromptFadeIn).OnComplete(faded);
}

Engine::Routine OssiricAnimationController::WheelTimer(Callback callback) {
  co_await Engine::Seconds(kPromptTimeout);
  // The routine is about to end, so its handle is cleared before StartWheel and a later click has
  // nothing to stop.
  wheelTimer_ = {};
  StartWheel(callback);
}

// The shared way out for press and timeout, so the pressed sound plays in both cases.
void OssiricAnimationController::StartWheel(Callback callback) {
  if (OssiricAudio* audio = OssiricAudio::Instance()) audio->OnSpinPressed();
  HidePressToSpinAnimator(std::move(callback));
  // Without this the next ShowPressToSpinAnimator would add a second click handler, and one press
  // would start the wheel twice.
  if (auto* button = On<Engine::Button>(pressToSpinAnimator)) button->onClick.RemoveAllListeners();
}

// Shuts off input and the repeated prompt at once but holds the callback until the closing clip
// ends. OnEndOnly also replaces the handler that would have made the button pressable again.
void OssiricAnimationController::HidePressToSpinAnimator(Callback callback) {
  CancelInvoke(kPlaySpinPrompt);
  SetBool(pressToSpinAnimator, kDoPlay, false);
  if (auto* button = On<Engine::Button>(pressToSpinAnimator)) button->interactable = false;
  OnEndOnly(pressToSpinAnimator.Get(), [this, callback = std::move(callback)] {
    // The callback runs before the listener is cleared here, so it must not start a new wait on
    // the prompt's animator.
    if (callback) callback();
    FadeOutPressToSpinAnimator();
    if (auto* l = GetAnimCompleteListenerFromAnimator(pressToSpinAnimator.Get())) l->UnsubscribeAllHandlers();
  });
}

void OssiricAnimationController::FadeOutPressToSpinAnimator() {
  Engine::GameObject* prompt = ObjectOf(pressToSpinAnimator);
  if (prompt == nullptr) return;
  // The fade can outlast the prompt object, so the closing step holds a reference it can check,
  // not a bare pointer.
  Engine::Ref<Engine::GameObject> held(prompt);
  const auto hide = [held] {
    if (Engine::GameObject* p = held.Get()) p->SetActive(false);
  };
  if (auto* image = prompt->GetComponent<Engine::Image>()) {
    Engine::Tweens::Fade(image, 0, kPromptFadeOut).OnComplete(hide);
  } else {
    hide();
  }
}

void OssiricAnimationController::PlaySpinPrompt() {
  if (OssiricAudio* audio = OssiricAudio::Instance()) audio->PlaySpinPrompt();
}

// ---- the dragon, the sparkle and the flames --------------------------------------------------------------------

void OssiricAnimationController::PlayDragonSpinAnimator() {
  Trigger(dragonSpinAnimator, kDoPlay);
  // The sound is delayed to start partway into the clip that the trigger has just begun.
  Invoke(kDragonSwirl, [this] { OnStartDragonSwirlSound(); }, kDragonSwirlDelay);
}

void OssiricAnimationController::OnStartDragonSwirlSound() {
  if (OssiricAudio* audio = OssiricAudio::Instance()) audio->PlayDragonSwirl();
}

void OssiricAnimationController::PlaySparkleAnimator(Callback callback) {
  Engine::GameObject* sparkle = ObjectOf(sparkleAnimator);
  if (sparkle == nullptr) {
    if (callback) callback();
    return;
  }
  // Start and the end of the previous play both leave the sparkle inactive, so it is switched on
  // before the trigger is set.
  sparkle->SetActive(true);
  // The parent's rotation is zeroed so that the sparkle plays from the same angle every time.
  if (Engine::GameObject* parent = sparkle->parent()) parent->transform.localEulerAngles = {0, 0, 0};
  Trigger(sparkleAnimator, kDoPlay);
  OnEndOnly(sparkleAnimator.Get(), [this, callback = std::move(callback)] {
    if (auto* l = GetAnimCompleteListenerFromAnimator(sparkleAnimator.Get())) l->UnsubscribeAllHandlers();
    if (Engine::GameObject* s = ObjectOf(sparkleAnimator)) s->SetActive(false);
    if (callback) callback();
  });
}

void OssiricAnimationController::PlayFlamesAnimators() {
  for (const auto& flames : flamesAnimators) SetBool(flames, kDoPlay, true);
}

void OssiricAnimationController::StopFlamesAnimators() {
  for (const auto& flames : flamesAnimators) SetBool(flames, kDoPlay, false);
}

// ---- the respin icon and the flip ------------------------------------------------------------------------------

void OssiricAnimationController::ShowRespin() {
  Engine::RectTransform* icon = respinIcon.Get();
  if (icon == nullptr) return;
  Engine::GameObject* object = icon->gameObject();
  // Ends a pulse or a shrink still running on the icon; two scale tweens on one object would pull
  // it in different directions.
  Engine::Tweens::Kill(object);
  if (auto* image = object->GetComponent<Engine::Image>()) {
    Engine::Tweens::Kill(image);
    Engine::Tweens::Fade(image, 1, kRespinFadeIn);
  }
  Engine::Ref<Engine::GameObject> held(object);
  // Grows to full size in 0.5 seconds, then swings between 1 and 0.8, half a second each way. The
  // pulse has no end of its own and runs until ShowRespin or HideRespin kills it.
  Engine::Tweens::Scale(object, 1, kRespinGrow).OnComplete([held] {
    if (Engine::GameObject* o = held.Get()) {
      Engine::Tweens::Scale(o, Engine::Vector3{kRespinPulseScale, kRespinPulseScale, 1}, kRespinPulse).SetLoops(-1, Engine::LoopType::Yoyo);
    }
  });
}

// The callback is tied to the end of the fade, which lasts as long as the shrink. An icon without
// an image has no fade, so there the callback runs at once while the shrink may still be going.
void OssiricAnimationController::HideRespin(bool instant, Callback callback) {
  Engine::RectTransform* icon = respinIcon.Get();
  if (icon == nullptr) {
    if (callback) callback();
    return;
  }
  Engine::GameObject* object = icon->gameObject();
  Engine::Tweens::Kill(object);
  const float seconds = instant ? 0 : kRespinHide;
  Engine::Tweens::Scale(object, 0, seconds);
  auto* image = object->GetComponent<Engine::Image>();
  if (image == nullptr) {
    if (callback) callback();
    return;
  }
  Engine::Tweens::Kill(image);
  Engine::Tweens::Fade(image, 0, seconds).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
}

// The fireball clip tells through its relay when the wheel should begin to turn, and the callback
// waits for the wheel clip's end. A fireball without the relay is left out and the wheel flips
// directly.
void OssiricAnimationController::FlipWheel(Callback callback) {
  auto* relay = On<OssiricFireballAnimationCallback>(fireballAnimator);
  if (relay == nullptr) {
    PlayWheelFlip();
    OnEndOnly(wheelAnimator.Get(), std::move(callback));
    return;
  }
  relay->OnBeginWheelFlip.Add([this, callback = std::move(callback)] {
    // Handlers are added to the relay, not replaced, so one left behind would flip the wheel again
    // at the next fireball.
    if (auto* r = On<OssiricFireballAnimationCallback>(fireballAnimator)) r->UnsubscribeAllHandlers();
    OnEndOnly(wheelAnimator.Get(), [this, callback] {
      if (auto* l = GetAnimCompleteListenerFromAnimator(wheelAnimator.Get())) l->UnsubscribeAllHandlers();
      if (callback) callback();
    });
    PlayWheelFlip();
  });
  // Started last, after the relay handler is in place, so the begin signal cannot be missed.
  PlayFireballAnimator();
}

void OssiricAnimationController::PlayFireballAnimator() {
  SetBool(fireballAnimator, kDoPlay, true);
  if (OssiricAudio* audio = OssiricAudio::Instance()) audio->PlayDragonFireball();
}

void OssiricAnimationController::ResetFireballAnimator() {
  SetBool(fireballAnimator, kDoPlay, false);
  // Riding on the turning wheel can leave the fireball rotated, so it is set upright for its next
  // play.
  if (Engine::GameObject* fireball = ObjectOf(fireballAnimator)) fireball->transform.localEulerAngles = {0, 0, 0};
}

void OssiricAnimationController::PlayWheelFlip() {
  SetBool(wheelAnimator, kDoPlay, true);
  if (OssiricAudio* audio = OssiricAudio::Instance()) audio->PlayWheelFlip();
}

void OssiricAnimationController::ResetWheelFlip() { SetBool(wheelAnimator, kDoPlay, false); }

// ---- the bonus win ---------------------------------------------------------------------------------------------

void OssiricAnimationController::ShowBonusWinAnimator() {
  Engine::GameObject* win = ObjectOf(bonusWinAnimator);
  const auto rollup = [] {
    if (OssiricBonusManager* bonus = OssiricBonusManager::Instance()) bonus->RollupBonusWins();
  };
  // Without a win display there is no clip to wait for, so the win is rolled up immediately.
  if (win == nullptr) {
    rollup();
    return;
  }
  win->SetActive(true);
  SetBool(bonusWinAnimator, kDoPlay, true);
  OnEndOnly(bonusWinAnimator.Get(), [this, rollup] {
    rollup();
    if (auto* l = GetAnimCompleteListenerFromAnimator(bonusWinAnimator.Get())) l->UnsubscribeAllHandlers();
  });
}

void OssiricAnimationController::HideBonusWinAnimator() {
  // The bool is cleared while the object is still active, then the object is hidden.
  SetBool(bonusWinAnimator, kDoPlay, false);
  if (Engine::GameObject* win = ObjectOf(bonusWinAnimator)) win->SetActive(false);
}

// ---- the fireball rides the wheel ------------------------------------------------------------------------------

void OssiricAnimationController::OnSpinStart() {
  Engine::GameObject* fireball = ObjectOf(fireballAnimator);
  Wheel* w = wheel.Get();
  if (fireball == nullptr || w == nullptr || !w->wheel) return;
  // As a child of the turning part the fireball follows the spin; the true argument keeps its
  // place on screen when the parent changes.
  fireball->SetParent(w->wheel.Get(), true);
}

void OssiricAnimationController::OnSpinComplete() {
  Engine::GameObject* fireball = ObjectOf(fireballAnimator);
  Engine::GameObject* home = fireballHome_.Get();
  if (fireball == nullptr || home == nullptr) return;
  fireball->SetParent(home, true);
  // The index counts among the children of the home object, so the parent has to be restored
  // first. A saved index of 2 makes the fireball the third child again.
  fireball->SetSiblingIndex(normalFireballSiblingIndex);
}

}  // namespace Poker::Ossiric
