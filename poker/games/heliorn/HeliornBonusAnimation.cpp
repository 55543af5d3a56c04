/*
 * Shows the feature notifications and makes sure that a played animation reports its end once.
 * Play subscribes to the relay, stores the caller's callbacks, fires the animator's trigger and
 * starts a timed guard. The clip's end event and the guard both lead to OnAnimationEnded, and the
 * first to arrive cancels the other before the caller's callback runs.
 */
#include "poker/games/heliorn/HeliornBonusAnimation.h"

#include "engine/core/Log.h"
#include "poker/games/heliorn/HeliornScreens.h"

namespace Poker::Heliorn {

namespace {
// Play and OnAnimationEnded must use the same name, or the pending guard would not be cancelled.
constexpr const char* kGuard = "HeliornClipGuard";
void SetAlpha(const Engine::Ref<Engine::CanvasGroup>& group, float alpha) {
  if (group) group->alpha = alpha;
}
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

// ---- the relay

void HeliornBonusAnimationCallback::OnEnable() {
  if (auto* animator = gameObject()->GetComponent<Engine::Animator>()) {
    clipEvents_ = animator->animationEvent.Add([this](const std::string& name) {
      if (name == kBegan) CallAnimationBegan();
      if (name == kEnded) CallAnimationEnded();
    });
  }
}

void HeliornBonusAnimationCallback::OnDisable() {
  if (auto* animator = gameObject()->GetComponent<Engine::Animator>()) animator->animationEvent.Remove(clipEvents_);
  clipEvents_ = {};
}

void HeliornBonusAnimationCallback::CallAnimationBegan() {
  if (!OnAnimationBegan.Empty()) OnAnimationBegan.Raise();
}

void HeliornBonusAnimationCallback::CallAnimationEnded() {
  if (!OnAnimationEnded.Empty()) OnAnimationEnded.Raise();
}

// ---- the notification

Engine::CanvasGroup* HeliornBonusAnimationBehaviour::Group() { return gameObject()->GetComponent<Engine::CanvasGroup>(); }

void HeliornBonusAnimationBehaviour::Show() {
  if (Engine::CanvasGroup* group = Group()) group->alpha = 1;
  // Hand 0 shows the animated layer and the other hands the still one.
  SetAlpha(animatedGroup, isMainHand ? 1.f : 0.f);
  SetActive(animatedBackground, true);
  if (staticGroup) {
    SetAlpha(staticGroup, isMainHand ? 0.f : 1.f);
    // Brings back a background that Hold switched off in an earlier round.
    SetActive(staticBackground, true);
  }
}

void HeliornBonusAnimationBehaviour::Hide() {
  // Only the whole group turns transparent; the layers and backgrounds keep their state until the
  // next Show.
  if (Engine::CanvasGroup* group = Group()) group->alpha = 0;
}

void HeliornBonusAnimationBehaviour::ForceHideStaticBackground() { SetAlpha(staticGroup, 0); }

void HeliornBonusAnimationBehaviour::Play(std::function<void()> began, std::function<void()> ended) {
  // Neither callback runs after an early return, here or below, so a caller that waits for the end
  // has to ask CanPlay first, as TriggerBonus does.
  if (!isMainHand) return;
  if (!animatedImage) {
    Engine::Log::Error("HeliornBonusAnimationBehaviour.Play: animatedImage has not been assigned.");
    return;
  }
  Show();
  if (HeliornBonusAnimationCallback* relay = animationCallback.Get()) {
    // Drops subscriptions left by a Play that has not finished, so that one clip event does not
    // run the handler twice.
    relay->OnAnimationBegan.Remove(began_);
    relay->OnAnimationEnded.Remove(ended_);
    began_ = relay->OnAnimationBegan.Add([this] { OnAnimationBegan(); });
    ended_ = relay->OnAnimationEnded.Add([this] { OnAnimationEnded(); });
    animationBeganCallback = std::move(began);
    animationEndedCallback = std::move(ended);
  }
  if (HeliornAudioManagerBehaviour* audio = HeliornAudioManagerBehaviour::Instance()) audio->PlayBonusClip();
  animatedImage->SetTrigger(kTrigger);
  // The guard of an earlier Play would cut this one short, so the time starts again. With the
  // default of 2 seconds, an end event at 1.8 cancels the guard; without one the guard ends the
  // clip at 2.
  CancelInvoke(kGuard);
  Invoke(kGuard, [this] { OnAnimationEnded(); }, clipSeconds);
}

void HeliornBonusAnimationBehaviour::OnAnimationBegan() {
  if (auto began = std::move(animationBeganCallback)) began();
  animationBeganCallback = nullptr;
  if (HeliornBonusAnimationCallback* relay = animationCallback.Get()) relay->OnAnimationBegan.Remove(began_);
  began_ = {};
}

void HeliornBonusAnimationBehaviour::OnAnimationEnded() {
  CancelInvoke(kGuard);
  SetActive(animatedBackground, false);
  if (animatedImage) animatedImage->ResetTrigger(kTrigger);
  // Taken out first: the end runs once, whether the clip's event or the guard comes first.
  std::function<void()> ended = std::move(animationEndedCallback);
  animationEndedCallback = nullptr;
  if (HeliornBonusAnimationCallback* relay = animationCallback.Get()) relay->OnAnimationEnded.Remove(ended_);
  ended_ = {};
  // Called last, when handles, guard and stored callback are all cleared, so the callback may
  // itself start another Play.
  if (ended) ended();
}

void HeliornBonusAnimationBehaviour::Hold(bool held) {
  // Holding the feature card hides the still notice's background and releasing it brings it back;
  // hand 0 has no part in this.
  if (isMainHand || !staticBackground) return;
  staticBackground->SetActive(!held);
}

}  // namespace Poker::Heliorn
