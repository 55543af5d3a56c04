/*
 * Plays one clip through the shared audio manager, and stays silent when that manager is of
 * another type or has no clip set.
 */
#include "poker/games/luvenor/LuvenorAudioManager.h"

namespace Poker::Luvenor {

void Luvenor_AudioManager::PlayFastDrawSound() {
  auto* audio = dynamic_cast<Luvenor_AudioManager*>(AudioManagerBehaviour::Instance());
  if (audio != nullptr && audio->fastDrawClip) audio->PlayClip(audio->fastDrawClip);
}

}  // namespace Poker::Luvenor
