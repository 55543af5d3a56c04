/*
 * Plays the losing-hand clip through the scene's shared audio manager, staying silent when no clip
 * is set.
 */
#include "poker/games/halvory100/Halvory100AudioManager.h"

namespace Games::Poker::MorvaneHalvory {

void Halvory100AudioManager::PlayLooseSound() {
  auto* audio = dynamic_cast<Halvory100AudioManager*>(HalvoryInstance());
  if (audio != nullptr && audio->looseClip) audio->PlayClip(audio->looseClip);
}

}  // namespace Games::Poker::MorvaneHalvory
