/*
 * Plays the clip that matches the number of jokers won, using the scene's sound manager if it has
 * this game's type.
 */
#include "poker/games/skarnet/SkarnetAudioManager.h"

#include "engine/audio/AudioSource.h"

namespace Poker::Skarnet {

SkarnetAudioManager* SkarnetAudioManager::Instance() {
  return dynamic_cast<SkarnetAudioManager*>(AudioManagerBehaviour::Instance());
}

void SkarnetAudioManager::PlayWildWonSound(int wilds) {
  SkarnetAudioManager* audio = Instance();
  // The count is also the clip index, so 3 needs at least four entries; a count below 1 or without
  // a clip stays silent.
  if (audio == nullptr || wilds < 1 || static_cast<size_t>(wilds) >= audio->wildSounds.size()) return;
  Engine::AudioSource* source = audio->Source2.Get();
  if (source == nullptr) return;
  source->clip = audio->wildSounds[static_cast<size_t>(wilds)];
  source->Play();
}

}  // namespace Poker::Skarnet
