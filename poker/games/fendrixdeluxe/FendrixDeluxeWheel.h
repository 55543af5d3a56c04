#pragma once
// FendrixDeluxeWheel: the deluxe wheel game's bonus wheel of 11 segments, a YorrelWheel that slides down into
// view, spins to the segment the feature drew, stays a moment with its sparkles, slides back up and tells the
// feature (FendrixDeluxeBonusFeature) when it starts to leave and when it has left. Its phases follow one another
// through completion callbacks:
//   Inactive -> MovingDown (RevealWheel, inDuration) -> Spinning (OnWheelRevealed: the bonus music stops, the
//   rotation) -> WaitingToMoveUp (OnSpinComplete: stop sound, sparkles, waitDuration) -> MovingUp (HideWheel:
//   the feature's OnHideWheel at once, outDuration) -> Inactive (OnWheelHidden: sparkles off, rotations back to
//   zero, _lastSegment 0 so every spin counts from segment 0, the feature's OnWheelSpinComplete, spin music).
// `phase` tells where it stands (no operation reads it; tests and pictures do).
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/games/wheels/YorrelWheel.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxeWheel : public Yorrel::YorrelWheel {
 public:
  enum class State { Inactive = 0, MovingDown = 1, Spinning = 2, WaitingToMoveUp = 3, MovingUp = 4 };

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> targetPoint;  // its local y is the wheel's when shown
  Engine::Ref<Engine::GameObject> pointer;
  Engine::Ref<Engine::Animator> sparklesAnimator;  // bool "doPlay"
  float inDuration = 0;
  float waitDuration = 0;
  float outDuration = 0;

  // ---- state
  float originalYPosition = 0;
  float spinDuration = 0;
  int32_t targetSegment = 0;
  State phase = State::Inactive;

  using YorrelWheel::spin;
  void spin(float animDuration, int32_t endSegment) override;
  std::string getEasing() override { return "easeOutQuad"; }

  void RevealWheel();
  void OnWheelRevealed();
  void OnSpinComplete();
  void HideWheel();
  void OnWheelHidden();
  void PlaySparklesAnimator(bool on);

 protected:
  void Awake() override;

 private:
  Engine::EventHandle spinComplete_{};
};

}  // namespace Poker::FendrixDeluxe
