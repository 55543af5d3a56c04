#pragma once
// VornicWheelSpinFlasher: the blinking of a hand's spin badge, by its own "Animating" animator, together with the
// play screen's press-to-spin prompt.
#include "poker/games/fendrix/FendrixFlashButton.h"

namespace Poker::VornicWheel {

class VornicWheelSpinFlasher : public Fendrix::FendrixFlashButton {
 public:
  void StartBlinking(Engine::Button* partner) override;
  void StopBlinking() override;

 private:
  void Animate(bool on);
};

}  // namespace Poker::VornicWheel
