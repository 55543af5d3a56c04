#pragma once
// FrameAnimator: a sprite-sequence animation on its image, FrameTime seconds per frame. The frame shown is the
// elapsed time over FrameTime, truncated, so a long frame (a slow device) skips pictures and never delays the
// animation. Without loop the routine ends on the last picture; with loop it waits loopDelay, starts again on the
// first picture and never ends until stopped or disabled.
//
// Lifecycle: wakes -> its image; enabled with enablingStartsAnimator -> first frame, then PlayAnimation;
// disabled -> a running animation stops.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace Common::Core::UI {

class FrameAnimator : public Engine::Behaviour {
 public:
  // ---- set in the scene
  bool enablingStartsAnimator = false;
  bool loop = false;
  float loopDelay = 0;
  std::vector<std::string> Frames;  // sprite names; an empty one keeps the picture
  float FrameTime = 0.041f;

  Engine::Ref<Engine::Image> _image;

  // The animation as a routine the caller may start or await.
  virtual Engine::Routine PlayAnimation();
  // Starts PlayAnimation on this component and keeps it.
  void Play();
  void SetInitialFrame();
  void Stop();
  bool IsPlaying() const { return IsRoutineRunning(animationLoop_); }
  float Length() const { return FrameTime * static_cast<float>(Frames.size()); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowFrame(size_t index);
  Engine::RoutineHandle animationLoop_;
};

}  // namespace Common::Core::UI
