#pragma once
// HalvoryStacksFrameAnimator: the random value cycle of a bonus card. It shows numFramesCycle random multiplier
// values (none equal to the one before, the first never 2), the first for frameTime seconds and each next 5%
// longer, then the final value: frameTime x (1.05^n - 1) / 0.05 seconds in all (about 15.9 frameTime for 12).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksMultiplier;

class HalvoryStacksFrameAnimator : public Engine::Behaviour {
 public:
  enum class FrameData { TwoX = 2, ThreeX = 3, FourX = 4, FiveX = 5, EightX = 8, TenX = 10 };
  static constexpr FrameData kFrames[] = {FrameData::TwoX,  FrameData::ThreeX, FrameData::FourX,
                                          FrameData::FiveX, FrameData::EightX, FrameData::TenX};
  static constexpr float kGrowth = 1.05f;

  // ---- set in the scene
  int numFramesCycle = 12;
  float frameTime = 0.1f;
  int finalFrame = 0;

  Engine::Ref<HalvoryStacksMultiplier> multiplier;

  Engine::Routine PlayAnimation();
  void SetMultiplierAsTarget(int m) { finalFrame = m; }
  void SetMultiplierState(int value);
  static FrameData GetRandomFrame();
  void SetWheelAsTarget() {}
  // The cycle's length for a frame time and a number of random values.
  static float CycleSeconds(float frameTime, int frames);

 protected:
  void Awake() override;
};

}  // namespace Poker::HalvoryPrennick
