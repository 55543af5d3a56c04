#pragma once
// ArdemonWheel: one of the three prize wheels (Bronze, Silver, Gold). Its spin takes a prize, not a segment: the
// face turns to the absolute angle of the first segment paying that prize, four whole turns in the direction of
// the swipe, eased in and out; then it settles back 3 degrees and tells the bonus manager. The face rests at 0
// before every spin (the bonus resets it), so segment k (1 .. 10) ends under the pointer at 17 + 32.72 k degrees
// and segment 0 at 16.92 (376.92 less a turn).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "poker/games/wheels/YorrelWheel.h"

namespace Poker::Ardemon {

class ArdemonWheel : public Yorrel::YorrelWheel {
 public:
  static constexpr int kSegments = 11;
  static constexpr float kSpinTurns = 4;
  static constexpr float kSettleDegrees = 3;
  static constexpr float kSettleSpeed = 10;  // degrees per second

  // ---- set in the scene
  std::string animatorSuffix;                           // "Bronze", "Silver" or "Gold"
  std::array<Engine::Ref<Engine::GameObject>, 2> labels;  // the printed values: [0] plain games, [1] wild games
  Engine::Ref<Engine::Animator> handSwipeAnimator;
  Engine::Ref<Engine::Animator> swipeToWinAnimator;
  std::array<int32_t, kSegments> segmentValues{};
  std::array<int32_t, kSegments> segmentWeights{};

  // ---- state
  std::array<float, kSegments> segmentAngles{};
  std::vector<int32_t> weightedSegmentList;
  float hiddenPositionY = 199;
  float moveSpeed = 200;
  bool isRotatingClockwise = false;

  void spin(int32_t value) override;
  void spin(float animDuration, int32_t endSegment) override;
  void doRotate(float animDuration, int32_t endSegment) override;
  std::string getEasing() override { return "easeInOutQuad"; }

  void RevealAnimators();
  void PlayAnimators();
  void HideAnimators();
  Engine::Routine RaiseWheel();
  void ResetDialPosition();
  int32_t getRandomValueFromWeightedSegmentList() const;
  int32_t getSegmentFromValue(int32_t value) const;
  float GetSegmentAngle(int32_t segment) const;
  // The turn of a spin to the segment, in whole turns (negative: clockwise).
  float TurnsTo(int32_t endSegment) const;
  void SpinWheel(int32_t value, bool clockwise);
  void SpinComplete();

  // Builds the weighted list and the angles (the wheel's start runs it; the scene's values must be in by then).
  void BuildSegments();
  bool IsRaised() const;

 protected:
  void Start() override;

 private:
  Engine::Routine Rollback();
};

}  // namespace Poker::Ardemon
