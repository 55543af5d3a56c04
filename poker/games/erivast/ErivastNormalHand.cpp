/*
 * Plays the game's own all-held clip through the audio manager, or the engine's sound when there
 * is no manager.
 */
#include "poker/games/erivast/ErivastNormalHand.h"

#include "poker/games/erivast/ErivastAudioManager.h"

namespace Poker::Erivast {

void ErivastNormalHand::PlayAllHeldWinSound(HandResultType result) {
  if (ErivastAudioManager* audio = ErivastAudioManager::GetInstance()) {
    audio->PlayDealtWinAllHeld();
    return;
  }
  Hand::PlayAllHeldWinSound(result);
}

}  // namespace Poker::Erivast
