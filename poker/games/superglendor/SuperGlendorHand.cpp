/*
 * Sends the all-held win to the game's audio manager, or to the engine's own sound when Get finds
 * none.
 */
#include "poker/games/superglendor/SuperGlendorHand.h"

#include "poker/games/superglendor/SuperGlendorAudioManager.h"

namespace Poker::SuperGlendor {

void SuperGlendorHand::PlayAllHeldWinSound(HandResultType result) {
  if (SuperGlendorAudioManager* audio = SuperGlendorAudioManager::Get()) {
    audio->PlayAllHeldDealtWin();
  } else {
    Hand::PlayAllHeldWinSound(result);
  }
}

}  // namespace Poker::SuperGlendor
