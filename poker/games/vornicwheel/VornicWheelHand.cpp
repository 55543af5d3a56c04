/*
 * Plays the shared deal-card sound and ignores the slot and both flags it receives.
 */
#include "poker/games/vornicwheel/VornicWheelHand.h"

#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::VornicWheel {

void VornicWheelHand::playDealCardSound(int, bool, bool) { Common::Core::Audio::AudioManagerBehaviour::PlayDealCardSound(); }

}  // namespace Poker::VornicWheel
