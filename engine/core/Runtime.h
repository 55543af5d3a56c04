#pragma once
// The frame loop. One call of Step is one frame, in this fixed order:
//   1. time advances (real delta given; game delta scaled and capped)
//   2. main-thread dispatcher steps posted since the last frame
//   3. input and UI events                      (systems of phase Input)
//   4. Start of components enabled since the last start step
//   5. Update
//   6. routines and delayed calls that are due
//   7. tweens, animators and audio              (systems of phase Animation)
//   8. LateUpdate
//   9. drawing                                  (systems of phase Render), then end-of-frame routines
//  10. the destroy queue
//  11. scene loads and unloads that finish this frame
// Presentation layers hook into steps 3, 7 and 9 with AddSystem.
#include <chrono>
#include <functional>

#include "engine/core/Event.h"

namespace Engine {

enum class FramePhase { Input, Animation, Render };

class Runtime {
 public:
  static void Step(double realDeltaSeconds);
  static EventHandle AddSystem(FramePhase phase, std::function<void()> system);
  static void RemoveSystem(FramePhase phase, EventHandle handle);

  // When the current frame's Step began (real time): a renderer that may wait within the frame reckons its budget
  // from there, the frame's updates included.
  static std::chrono::steady_clock::time_point FrameStart();

  static void RequestQuit();
  static bool QuitRequested();
  // Destroys every scene and object with their callbacks, and ends every routine (before a reset or at exit).
  static void Shutdown();
};

}  // namespace Engine
