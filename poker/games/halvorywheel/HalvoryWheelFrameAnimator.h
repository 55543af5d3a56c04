#pragma once
// HalvoryWheelFrameAnimator: the bonus card's slot-reel cycle. It shows numFramesCycle random symbols, each
// different from the one before (the first differs from x2, the symbol it starts from), each a little longer than
// the last (the time grows by 5 % a symbol), then stops on the outcome. With 12 symbols and a first time t the
// cycle lasts t (1.05^12 - 1) / 0.05, about 15.9 t.
#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelMultiplier;

class HalvoryWheelFrameAnimator : public Engine::Behaviour {
 public:
  enum FrameData : int32_t { Wheel = 0, TwoX = 2, ThreeX = 3, FourX = 4, FiveX = 5, EightX = 8, TenX = 10 };
  static constexpr std::array<int32_t, 7> kFrames = {Wheel, TwoX, ThreeX, FourX, FiveX, EightX, TenX};

  // ---- set in the scene
  int32_t numFramesCycle = 12;
  float FrameTime = 0.05f;  // the first symbol's time

  // ---- state
  int32_t _finalFrame = Wheel;  // 0: the wheel, else a multiplier
  Engine::Ref<HalvoryWheelMultiplier> _multiplier;

  Engine::Routine PlayAnimation();
  void SetWheelAsTarget() { _finalFrame = Wheel; }
  void SetMultiplierAsTarget(int32_t multiplier) { _finalFrame = multiplier; }
  void SetMultiplierState(int32_t frame);
  static int32_t GetRandomFrame();

 protected:
  void Awake() override;
};

}  // namespace Poker::HalvoryWheel
