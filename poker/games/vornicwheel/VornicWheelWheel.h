#pragma once
// VornicWheelWheel: the multiplier wheel game's wheel, the wheel-bonus wheel placed in its parent's space (it
// slides within the table, whatever the table's place on screen) with a "poof" effect beside it. What a stopped
// wheel gives: a multiplier segment (14x .. 20x) becomes the spinning hand's next-hand multiplier (public
// VornicWheelMultiplierWin, no credits); a credit segment pays its amount times the multiplier that hand plays
// this round, added to the round's wheel total.
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "poker/games/fendrix/FendrixWheel.h"

namespace Poker::VornicWheel {

class VornicWheelWheel : public Fendrix::FendrixWheel {
 public:
  int32_t LastWinnings = 0;                  // the last award as drawn, before any multiplication
  Engine::Ref<Engine::Animator> poofAnimator;  // set in the scene: bool "visible", trigger "poof"

  void SetOriginalPosition() override;
  void SetWinnings() override;
  void OnSpinFinished() override;
  void UpdateMoveWheelDown() override;
  void UpdateMoveWheelUp() override;
  void OnWheelHidden() override;
  void OnWheelVisible() override;

 private:
  void SlideLocal(Engine::Vector3 from, Engine::Vector3 to, float length);
  Engine::Vector3 PointLocalPosition() const;
};

}  // namespace Poker::VornicWheel
