#pragma once
// HalvoryStacksMultiplier: an image that shows a multiplier value (or a bonus-hand count) in the pay-multiplier
// pictures (HalvoryWheelMultiplierSprites): plain, or glowing green / pink with the multiplier box's tick, with or
// without its X. In frame-sequence mode (`wheel`) it steps through its own frames instead.
//
// Every frame after the updates (LateUpdate) it copies the box's tick and picks its sprite; a value without a
// picture in the asked form turns the image off rather than showing a stale one.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksMultiplier : public Engine::Behaviour {
 public:
  // ---- set in the scene
  int multiplier = 1;
  bool showX = false;
  bool glow = false;
  bool wheel = false;
  bool animateWheel = false;
  std::vector<Engine::Sprite> wheelFrames;
  float wheelFrameTime = 0.1f;
  Engine::Ref<Engine::Image> wheelGlow;
  Engine::Sprite wheelGlowP, wheelGlowG;

  // ---- state
  bool tickState = false;
  Engine::Ref<Engine::Image> _img;
  float elapsedTime = 0;

  // 0 none, 1 green (the tick on), 2 pink.
  int GlowColour() const;
  void ResetElapsedTime();
  Engine::Routine Flash();

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace Poker::HalvoryPrennick
