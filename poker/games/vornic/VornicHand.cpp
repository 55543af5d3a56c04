/*
 * Picks each card's sound from the draw flag, game speed, hand and slot; on a draw at speed 2 or
 * above, other slots and hands match neither branch and stay silent.
 */
#include "poker/games/vornic/VornicHand.h"

#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/vornic/VornicAudioManagerBehaviour.h"

namespace Poker::Vornic {

void VornicHand::playDealCardSound(int slot, bool, bool draw) {
  if (!draw || GameStateManagerBehaviour::GetGameSpeed() < 2) {
    Common::Core::Audio::AudioManagerBehaviour::PlayDealCardSound();
  } else if (HandIndex == 0 && slot == 4) {
    VornicAudioManagerBehaviour::PlayFastDealSound();
  }
}

}  // namespace Poker::Vornic
