#pragma once
// The feature's notifications: hand 0's plays the feature animation as the fifth card is about to show, the
// other hands' show a still notice afterwards whose background follows the hold of the feature card. The relay
// (HeliornBonusAnimationCallback) passes the clip's start and end events ("AnimationBegan", "AnimationEnded" on
// the animator) to the notification that plays.
//
// The end of the clip releases the deal: should its end event never come, the notification ends itself once the
// clip's length (clipSeconds) has passed, so no deal waits longer.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Poker::Heliorn {

class HeliornBonusAnimationCallback : public Engine::Behaviour {
 public:
  static constexpr const char* kBegan = "AnimationBegan";
  static constexpr const char* kEnded = "AnimationEnded";

  Engine::Event<> OnAnimationBegan, OnAnimationEnded;

  virtual void CallAnimationBegan();
  virtual void CallAnimationEnded();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle clipEvents_;
};

class HeliornBonusAnimationBehaviour : public Engine::Behaviour {
 public:
  static constexpr const char* kTrigger = "doPlay";

  // ---- set in the scene
  bool isMainHand = false;
  Engine::Ref<Engine::CanvasGroup> animatedGroup;
  Engine::Ref<Engine::GameObject> animatedBackground;
  Engine::Ref<Engine::Animator> animatedImage;
  Engine::Ref<HeliornBonusAnimationCallback> animationCallback;
  Engine::Ref<Engine::CanvasGroup> staticGroup;
  Engine::Ref<Engine::GameObject> staticBackground;
  float clipSeconds = 2;

  std::function<void()> animationBeganCallback, animationEndedCallback;

  virtual void OnAnimationBegan();
  virtual void OnAnimationEnded();
  virtual void Show();
  virtual void Hide();
  virtual void Play(std::function<void()> began, std::function<void()> ended);
  virtual void Hold(bool held);
  void ForceHideStaticBackground();
  // Hand 0's notification with its animator and relay: Play reports its end.
  bool CanPlay() const { return isMainHand && animatedImage && animationCallback; }

 private:
  Engine::CanvasGroup* Group();
  Engine::EventHandle began_, ended_;
};

}  // namespace Poker::Heliorn
