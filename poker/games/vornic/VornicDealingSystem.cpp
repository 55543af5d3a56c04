/*
 * Routes a hand's sound to the static sound manager calls, choosing by bCountUpWinSounds.
 */
#include "poker/games/vornic/VornicDealingSystem.h"

#include "poker/games/vornic/VornicAudioManagerBehaviour.h"

namespace Poker::Vornic {

void VornicDealingSystem::PlayWinSound(int hand, HandResultType result) {
  // With 3 hands bet, hands 0 and 1 sound and hand 2 returns here.
  if (hand >= GetHandsBet() - 1) return;
  if (bCountUpWinSounds) {
    VornicAudioManagerBehaviour::PlayWinSoundFromResult(result);
  } else {
    VornicAudioManagerBehaviour::PlayLooseSound();
  }
}

}  // namespace Poker::Vornic
