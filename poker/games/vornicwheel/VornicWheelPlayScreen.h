#pragma once
// VornicWheelPlayScreen: the multiplier wheel game's play screen: the press-to-spin prompt (its pictures and its
// "Animating" animator) while a spin waits, and the dealt win drawn once the game's dealt-win sound has ended.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "poker/games/fendrix/FendrixPlayScreen.h"

namespace Poker::VornicWheel {

class VornicWheelPlayScreen : public Fendrix::FendrixPlayScreen {
 public:
  Engine::Ref<Engine::Animator> PressToSpinAnimation;  // set in the scene: bool "Animating"

  void ActivatePressToSpin(bool active) override;
  Engine::Routine WaitForDealtWinnerSoundAndDraw() override;
  static VornicWheelPlayScreen* GetInstance();
};

}  // namespace Poker::VornicWheel
