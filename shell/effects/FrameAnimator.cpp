/*
 * Turns elapsed time into a picture index once a frame, in a routine whose handle Play keeps and
 * Stop clears. Play stops the kept run first, so restarting never leaves two of them changing the
 * image.
 */
#include "shell/effects/FrameAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Common::Core::UI {

void FrameAnimator::Awake() { _image = gameObject()->GetComponent<Engine::Image>(); }

void FrameAnimator::OnEnable() {
  if (!enablingStartsAnimator) return;
  SetInitialFrame();
  Play();
}

void FrameAnimator::OnDisable() { Stop(); }

void FrameAnimator::Play() {
  Stop();
  animationLoop_ = StartRoutine(PlayAnimation());
}

void FrameAnimator::Stop() {
  // Only a run started by Play is held here; a PlayAnimation that a caller starts or awaits itself
  // is not ended by Stop.
  if (animationLoop_) StopRoutine(animationLoop_);
  animationLoop_ = {};
}

void FrameAnimator::ShowFrame(size_t index) {
  if (_image && index < Frames.size() && !Frames[index].empty()) _image->SetSprite(Frames[index]);
}

void FrameAnimator::SetInitialFrame() { ShowFrame(0); }

Engine::Routine FrameAnimator::PlayAnimation() {
  // The first step adds one frame time to minus that time, so it starts on picture 0.
  float elapsed = -Engine::Time::deltaTime();
  while (true) {
    elapsed += Engine::Time::deltaTime();
    // With FrameTime 0.041, 0.1 seconds gives 2.4 and so picture 2. An index past the list ends
    // the pass.
    const auto index = static_cast<size_t>(elapsed / FrameTime);
    if (index < Frames.size()) {
      ShowFrame(index);
      co_await Engine::NextFrame();
      continue;
    }
    if (!loop) co_return;
    elapsed = -Engine::Time::deltaTime();
    co_await Engine::Seconds(loopDelay);
    SetInitialFrame();
  }
}

}  // namespace Common::Core::UI
