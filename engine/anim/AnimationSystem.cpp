/*
 * Adds one frame step that advances animators first and sprite animations second, each given
 * scaled and unscaled time. The flag keeps further calls from adding a second step, which would
 * advance everything twice per frame.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
bool installed = false;
// After a statics reset the next EnsureInstalled adds the step again.
const bool registered = Statics::Register([] { installed = false; });
}  // namespace

void AnimationSystem::EnsureInstalled() {
  if (installed) return;
  installed = true;
  Runtime::AddSystem(FramePhase::Animation, [] {
    Animator::StepAll(Time::deltaTime(), Time::unscaledDeltaTime());
    SpriteAnimation::StepAll(Time::deltaTime(), Time::unscaledDeltaTime());
  });
}

}  // namespace Engine
