#pragma once
// OssiricAnimationController: the animated pieces of the eights wheel bonus (the bonus screen, the spin prompt,
// the dragon, the fireball, the landing sparkle, the flames, the wheel's flip to its respin face, the respin icon
// and the bet nag) and the end of each of their clips turned into the callback the bonus manager gave.
//
// Scene contract: the animators offer the parameters below; a clip's end raises the OnAnimationCompleteListener on
// the animator's object (the scene wires which states count as ends), the fireball clip raises its
// OssiricFireballAnimationCallback's BeginWheelFlip.
//   topScreenAimAnimator, pressToSpinAnimator, bonusWinAnimator, wheelAnimator, fireballAnimator, flames: bool
//   "doPlay"; dragonSpinAnimator, sparkleAnimator: trigger "doPlay"; betNagAnimator: bool "isDeuces", trigger
//   "setGameType", bool "bonusBet", trigger "on", bool "wheelWins".
// Each callback is called once, from the end it waits for; nothing else reports completion.
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "poker/games/wheels/OssiricWheel.h"

namespace Common::Core::Animation {
class OnAnimationCompleteListener;
}

namespace Poker::Ossiric {

class OssiricAnimationController : public Engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  static constexpr float kPromptFadeIn = 0.5f, kPromptFadeOut = 1.0f, kPromptRepeat = 0.8f, kPromptTimeout = 120;
  static constexpr float kDragonSwirlDelay = 0.2f, kBetNagRepeat = 10;

  // ---- set in the scene
  Engine::Ref<Engine::Animator> topScreenAimAnimator, pressToSpinAnimator, bonusWinAnimator, wheelAnimator,
      dragonSpinAnimator, fireballAnimator, sparkleAnimator, betNagAnimator;
  std::vector<Engine::Ref<Engine::Animator>> flamesAnimators;
  Engine::Ref<Engine::RectTransform> respinIcon;
  Engine::Ref<Wheel> wheel;
  // ---- state
  int normalFireballSiblingIndex = 0;
  Engine::RoutineHandle betNagCoroutine;

  static OssiricAnimationController* Instance();

  void SetBetNagType(bool isDeuces);
  void OnBonusBetChanged(bool isBonusBet);
  void ShowBetNagWins();
  void HideBetNagWins();
  void ShowBonusScreen(Callback callback);
  void HideBonusScreen(Callback callback);
  void ShowPressToSpinAnimator(Callback callback);
  void StartWheel(Callback callback);
  void HidePressToSpinAnimator(Callback callback);
  void FadeOutPressToSpinAnimator();
  void PlaySpinPrompt();
  Engine::Routine WheelTimer(Callback callback);
  void PlayDragonSpinAnimator();
  void OnStartDragonSwirlSound();
  void PlaySparkleAnimator(Callback callback);
  void ShowRespin();
  void HideRespin(bool instant, Callback callback = {});
  void FlipWheel(Callback callback);
  void PlayFireballAnimator();
  void ResetFireballAnimator();
  void PlayWheelFlip();
  void ResetWheelFlip();
  void PlayFlamesAnimators();
  void StopFlamesAnimators();
  void ShowBonusWinAnimator();
  void HideBonusWinAnimator();
  void OnSpinStart();
  void OnSpinComplete();
  static Common::Core::Animation::OnAnimationCompleteListener* GetAnimCompleteListenerFromAnimator(Engine::Animator* animator);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Routine BetNagRepeat();
  // Removes every end handler of the animator, then adds `then` as the only one.
  void OnEndOnly(Engine::Animator* animator, std::function<void()> then);
  Engine::RoutineHandle wheelTimer_;
  void Listen(bool add);
  Engine::EventHandle spinStart_, spinComplete_;
  Engine::Ref<Engine::GameObject> fireballHome_;  // the wheel's own object, where the fireball rests
};

}  // namespace Poker::Ossiric
