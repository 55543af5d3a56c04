/*
 * Marks the span of the base's evaluation with a flag, so that ShowNoWin plays the miss sound only
 * when called from within it.
 */
#include "poker/games/halvorywheel/HalvoryWheelHand.h"

#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::HalvoryWheel {

void HalvoryWheelHand::ReceiveEvaluation(HandResultType result) {
  evaluating_ = true;
  Hand::ReceiveEvaluation(result);
  evaluating_ = false;
}

void HalvoryWheelHand::ShowNoWin() {
  Hand::ShowNoWin();
  if (evaluating_) Common::Core::Audio::AudioManagerBehaviour::PlayMissSound();
}

}  // namespace Poker::HalvoryWheel
