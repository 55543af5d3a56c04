#pragma once
// ErivastKnightController: the row of knights that advance one stage for each chosen-suit royal card found
// (stages "Knight_2" to "Knight_5"). A jump of several stages queues the states between and plays them in turn;
// the last stage plays six times in all, then holds. A reset plays the reverse of the current stage. Every knight
// plays the same state; the first knight's clip decides when a state is over.
#include <deque>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Poker::Erivast {

class ErivastKnightController : public Engine::Behaviour {
 public:
  static constexpr int kLastStagePlays = 6;

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Animator>> knights;

  // ---- state
  std::string currentAnimationState = "Knight_2";
  std::deque<std::string> animationQueue;
  int prevHeldCards = 0;
  int trumpetPlays = 0;

  static ErivastKnightController* GetInstance();

  // The knights move on to the stage of `count` royal cards (above 5 counts as 5); `forward` is not read.
  void PlayKnightAnimation(bool forward, int count);
  void ResetKnights();
  void PlayKnightSync();
  void AnimationComplete();
  static std::string GetReverseAnimationName(const std::string& state);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine CheckForEndOfAnimation();
  void PlayOnEveryKnight(const std::string& state);
  bool FirstKnightPlaying() const;
  Engine::RoutineHandle watch_;
};

}  // namespace Poker::Erivast
