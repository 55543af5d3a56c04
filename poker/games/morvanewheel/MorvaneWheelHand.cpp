/*
 * Passes deal sounds to the base class and silences the draw except for slot 4 of hand 0, the last
 * of slots 0 to 4.
 */
#include "poker/games/morvanewheel/MorvaneWheelHand.h"

#include "poker/games/morvanewheel/MorvaneWheelAudioManagerBehaviour.h"

namespace Games::Poker::MorvaneWheel {

void MorvaneWheelHand::playDealCardSound(int slot, bool instant, bool draw) {
  if (!draw) {
    Hand::playDealCardSound(slot, instant, draw);
  } else if (HandIndex == 0 && slot == 4) {
    MorvaneWheelAudioManagerBehaviour::PlayFastDealSound();
  }
}

}  // namespace Games::Poker::MorvaneWheel
