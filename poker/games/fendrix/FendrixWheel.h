#pragma once
// FendrixWheel: the wheel-bonus game's prize wheel, a YorrelWheel that slides into view, spins to the segment the
// dealer drew, shows it, slides away and pays. One step of its sequence runs every frame, by `state`:
//   0  idle, until spinWithAmount                      -> 1
//   1  slide in from originalPosition to MoveToPoint   -> 2 once InDuration has passed
//   2  spin (first frame: the wait sound stops, spin)  -> 3 once duration() has passed: "poof", the stop sound
//   3  show                                            -> 4 once WaitDuration has passed
//   4  slide out back to originalPosition              -> 5 once OutDuration has passed
//   5  the dealer's SpinRollupStart (the hand's label) -> 6 at once
//   6  wait while the play screen rolls up, at most RollupTime -> 0: OnWheelHidden, SetWinnings, SpinCompleted
// Times are "at least": a step ends in the first frame at or past its length since StartTime.
//
// SetWinnings adds the spin to the round's wheel total and publishes it as the round's game-specific winnings,
// which the round engine adds to the hands' winnings (and clears at every deal).
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "poker/games/wheels/YorrelWheel.h"

namespace Poker::Fendrix {

class FendrixDealingSystem;
class FendrixPlayScreen;

class FendrixWheel : public Yorrel::YorrelWheel {
 public:
  static constexpr float kOriginalPositionDelay = 0.5f;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> background;
  Engine::Ref<Engine::GameObject> pointer;  // optional
  Engine::Ref<Engine::GameObject> MoveToPoint;
  float InDuration = 0;
  float WaitDuration = 0;
  float OutDuration = 0;
  Engine::Ref<Engine::Animator> flashAnimator;
  float RollupTime = 0;
  Engine::AudioClip stopSound;

  // ---- state
  Engine::Ref<FendrixPlayScreen> playScreen;  // only its RollingUp is read
  Engine::Vector3 originalPosition{};
  float StartTime = 0;
  int32_t state = 0;
  int32_t totalWinnings = 0;
  int32_t spinWinnings = 0;
  int32_t spinSegment = 0;
  bool IsSpinning = false;
  Engine::Ref<FendrixDealingSystem> dealingSystem;

  void spin(int32_t endSegment) override { YorrelWheel::spin(endSegment); }
  using YorrelWheel::spin;
  bool preRotate() override { return true; }
  std::string getEasing() override { return "easeOutQuad"; }

  // ================================================================ own virtual operations, in slot order
  // Face, background and pointer visible exactly when isHidden is false.
  virtual void hide(bool isHidden);
  // (2: the start operation, Start)
  virtual void SetOriginalPosition();
  // (4: the per-frame operation, Update)
  virtual void SetWinnings();
  virtual void OnSpinFinished();
  virtual void UpdateMoveWheelDown();
  virtual void UpdateMoveWheelUp();
  virtual void OnWheelHidden() {}
  virtual void OnWheelVisible() {}
  virtual void spinWithAmount(int32_t endSegment, int32_t endAmount);

  void resetTotal() { totalWinnings = 0; }

 protected:
  void Start() override;
  void Update() override;

  float Now() const;
  // The seconds since StartTime have reached `length`.
  bool Passed(float length) const;
  // Places the wheel at the blend from `from` to `to` by the time since StartTime over `length`.
  void Slide(Engine::Vector3 from, Engine::Vector3 to, float length);
  Engine::Vector3 PointPosition() const;
};

}  // namespace Poker::Fendrix
