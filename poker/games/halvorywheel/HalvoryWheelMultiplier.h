#pragma once
// HalvoryWheelMultiplier: the symbol on the bonus card and in the bonus box: a multiplier value (plain, or glowing
// with or without its X, from HalvoryWheelMultiplierSprites) or the wheel icon (still, or animated frame by frame
// with a glow behind it). Its look is worked out once per frame after all updates, from its flags and the bonus
// box's tick, which makes a glow alternate between green (tick) and pink.
//
// A value without a sprite in the catalogue (a forced 7) hides the image; the value still applies to the pays.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelMultiplier : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::Sprite> WheelFrames;  // the animated wheel icon
  float WheelFrameTime = 0.08f;             // seconds per frame, above 0
  Engine::Ref<Engine::Image> WheelGlow;     // behind the wheel icon; may be absent
  Engine::Sprite WheelGlowP, WheelGlowG;    // pink and green glows

  // ---- state
  int32_t Multiplier = 1;
  bool ShowX = false;
  bool Glow = false;
  bool TickState = false;
  bool Wheel = false;
  bool AnimateWheel = false;
  float WheelAnimationStartTime = 0;
  float elapsedTime = 0;
  Engine::Ref<Engine::Image> _img;

  // The next frame counts from 0.
  void ResetElapsedTime();
  // Three flashes: grey for 0.25 s, white for 0.25 s (1.5 s in all).
  Engine::Routine Flash();

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace Poker::HalvoryWheel
