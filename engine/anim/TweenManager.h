#pragma once
// The running tweens. Tweens step in the frame's animation phase (after routines, before LateUpdate): on game
// time, or real time when they ask for it. A tween made during a frame takes its first step in the next frame,
// so a 1-second tween started at time t ends in the first frame at or after t + 1.
// Tweens started or killed while the manager steps take part from the next frame; a tween that ends is dropped
// at the end of the step.
#include <cstdint>
#include <memory>
#include <string_view>

namespace Engine {

class Object;
class Tween;

class TweenManager {
 public:
  static uint64_t Add(std::unique_ptr<Tween> tween);
  // Any live tween by id, also one nested in a sequence.
  static Tween* Find(uint64_t id);
  // Takes a scheduled top-level tween out of the running list (a sequence adopts it); nullptr if unknown.
  static std::unique_ptr<Tween> Adopt(uint64_t id);
  static void Step(double gameDelta, double realDelta);

  static int Kill(const Object* target, bool complete = false);
  static int Kill(std::string_view stringId, bool complete = false);
  static void KillAll(bool complete = false);
  static int Complete(const Object* target, bool withCallbacks = true);
  static bool IsTweening(const Object* target);
  static int PlayingCount();

  static void EnsureInstalled();
  // A tween going away (its destructor).
  static void Forget(const Tween& tween);
  static void Register(Tween& tween);
};

}  // namespace Engine
