/*
 * Picks the sound for one card by game and speed. In the multiplier game's turbo, slot 4 sounds
 * for the whole deal, so slots 0 to 3 and drawn cards stay silent.
 */
#include "poker/games/tessaly/Combo25Hand.h"

#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/halvory/HalvoryAudioManager.h"

namespace Games::Poker::Tessaly {

void Combo25Hand::playDealCardSound(int slot, bool instant, bool draw) {
  if (!isHalvory) {
    Hand::playDealCardSound(slot, instant, draw);
    return;
  }
  if (!::Poker::GameStateManagerBehaviour::IsTurboSpeed()) {
    Common::Core::Audio::AudioManagerBehaviour::PlayDealCardSound();
  } else if (slot == 4 && !draw) {
    Halvory::HalvoryAudioManager::PlayTurboDeal();
  }
}

}  // namespace Games::Poker::Tessaly
