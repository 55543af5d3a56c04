#include "shell/effects/FrameAnimatorChain.h"

#include "engine/core/Log.h"

namespace Common::Core::UI {

void FrameAnimatorChain::ResetStep(bool) {
  currentIndex = 0;
  currentLoop = 0;
  if (chain_) StopRoutine(chain_);
  chain_ = StartRoutine(PlaySteps());
}

Engine::Routine FrameAnimatorChain::PlaySteps() {
  while (currentIndex < static_cast<int>(animationSequence.size())) {
    const AnimationStep step = animationSequence[static_cast<size_t>(currentIndex)];
    // A step without pictures still takes a frame, so a repeating one cannot spin within a frame.
    if (FrameAnimator* animator = step.animator.Get(); animator != nullptr && !animator->Frames.empty()) {
      animator->SetInitialFrame();
      co_await animator->PlayAnimation();
    } else {
      co_await Engine::NextFrame();
    }
    ++currentLoop;
    const bool again = step.loop && (step.loopTimes <= 0 || currentLoop < step.loopTimes);
    if (again) continue;
    ++currentIndex;
    currentLoop = 0;
  }
  Engine::Log::Info("Anim sequence complete");
}

}  // namespace Common::Core::UI
