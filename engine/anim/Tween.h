#pragma once
// Tween: a value moving over time. The base keeps the timing (delay, duration, loops, yoyo), the easing and the
// callbacks; subclasses capture their start value and apply a value at an eased progress.
//
// Timing contract:
// - Step(dt) advances by dt seconds and returns the time left over once the tween has completed (0 while it
//   runs), so a sequence hands the rest of a frame to what follows and chains exactly.
// - The delay runs first; the tween starts when it has passed: it reads its start value from the target then
//   (a From tween applies its start value at once instead) and calls onStart.
// - Each finished loop calls onStepComplete (the last one too); the last one applies the end value exactly (the start value after an
//   even number of yoyo loops), calls onComplete and completes the tween. loops = -1 repeats for ever.
// - A tween with a target ends quietly (no callbacks) once the target has been destroyed.
// - Kill stops it where it is (onKill runs); Complete jumps to the end (with onComplete unless told otherwise).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween {
 public:
  Tween();
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  uint64_t id() const { return id_; }

  // --- settings (set before the tween starts)
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  std::function<float(float)> customEase;   // replaces ease when set
  float overshoot = Easing::kDefaultOvershoot;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaledTime = false;                // run on real time (menus while the game is paused)
  bool relative = false;                    // the end value is an offset from the start value
  std::string stringId;                     // for Tweens::Kill(id)
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  void SetTarget(Object* target);
  bool hasTarget() const { return hasTarget_; }
  ObjectId targetId() const { return target_.id(); }
  // Applies the start value at once and plays towards the value the target has now.
  virtual void From();

  // --- running
  double Step(double dt);
  void Kill(bool complete = false);
  void Complete(bool withCallbacks = true);
  // Back to the start value and the beginning of the delay; Restart also plays.
  virtual void Rewind();
  void Restart();
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }

  bool isActive() const { return !complete_ && !killed_; }
  bool isPlaying() const { return isActive() && !paused_; }
  bool isComplete() const { return complete_; }
  bool isKilled() const { return killed_; }
  bool isStarted() const { return started_; }
  // Seconds played after the delay, over all loops.
  double elapsed() const { return position_; }
  // One loop, or the whole (delay excluded; infinite loops count once).
  double Duration(bool includeLoops = true) const;
  // Delay plus every loop: what a sequence reserves for this tween (one loop when it loops for ever).
  double TotalTime() const;

  // For the manager.
  int createdFrame = 0;
  bool nested = false;

 protected:
  virtual void Capture() = 0;
  // Shows the value at eased progress `eased` of loop number `loop` (0-based; incremental loops build on it).
  virtual void Apply(float eased, int loop) = 0;
  // Moves the play head from `previous` to `position` (seconds after the delay); the base applies the value and
  // raises onStepComplete per loop boundary. Sequences drive their children here.
  virtual void AdvanceTo(double position, double previous);
  float Eased(float t) const;
  bool TargetGone() const;
  void EnsureStarted();

 private:
  void FinishQuietly();
  // AdvanceTo without onStepComplete (a jump, not play).
  void AdvanceQuietly(double position, double previous);

  uint64_t id_;
  Ref<Object> target_;
  bool hasTarget_ = false;
  double delayElapsed_ = 0;
  double position_ = 0;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool paused_ = false;
};

}  // namespace Engine
