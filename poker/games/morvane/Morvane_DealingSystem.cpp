/*
 * Picks the sound for one paid hand of a many-hand round, or none.
 */
#include "poker/games/morvane/Morvane_DealingSystem.h"

#include "poker/games/morvane/Morvane_AudioManagerBehaviour.h"

namespace Games::Poker::Morvane {

void Morvane_DealingSystem::PlayManyHandWinSound(::Poker::DealingSystem& dealer, int hand, ::Poker::HandResultType result) {
  // With 10 hands bet, hands 0 to 8 sound and 9 is silent; a single hand is silent too.
  if (hand >= dealer.GetHandsBet() - 1) return;
  if (dealer.bCountUpWinSounds && result != ::Poker::HandResultType::Nothing) {
    Morvane_AudioManagerBehaviour::PlayWinSoundFromResult(result);
  } else {
    Morvane_AudioManagerBehaviour::PlayLooseSound();
  }
}

}  // namespace Games::Poker::Morvane
