#pragma once
// FrameAnimatorChain: frame animations played one after another. ResetStep starts from the first step; each step
// shows its animator's first picture, plays it to its end and counts the play in currentLoop. A step with loop
// repeats until it has played loopTimes times (for ever when loopTimes is 0 or less); a step without loop plays
// once. After the last step the log says "Anim sequence complete". The chain is started from scene data only.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "shell/effects/FrameAnimator.h"

namespace Common::Core::UI {

class FrameAnimatorChain : public Engine::Behaviour {
 public:
  struct AnimationStep {
    Engine::Ref<FrameAnimator> animator;
    bool loop = false;
    int loopTimes = 0;
  };

  // ---- set in the scene
  std::vector<AnimationStep> animationSequence;

  int currentIndex = 0;
  int currentLoop = 0;

  void ResetStep(bool unused = false);
  bool IsRunning() const { return IsRoutineRunning(chain_); }

 private:
  Engine::Routine PlaySteps();
  Engine::RoutineHandle chain_;
};

}  // namespace Common::Core::UI
